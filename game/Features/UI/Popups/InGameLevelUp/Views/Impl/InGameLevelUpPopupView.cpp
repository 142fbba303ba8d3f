/*
 * Deals the offered cards, guides the player to one and sees the pick through to the close.
 * SetData clears the old cards, then ShowCards creates slots, instantiates the card views and
 * sends each to its slot; the tutorials run last because they search the dealt views. A click
 * locks the cards, subscribes to the answer and publishes the pick, and OnCardApplied closes the
 * popup. Cards and slots are held through Refs that are checked before use, since handlers and
 * animations may outlive them.
 */
#include "Features/UI/Popups/InGameLevelUp/Views/Impl/InGameLevelUpPopupView.h"

#include "Core/Extensions/StringExtensions.h"
#include "Features/Events/GlobalEvents.h"
#include "Features/GameLevel/Data/Cards/AInGameCardViewDto.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Objects/Transform.h"
#include "engine/Platform/Log.h"
#include "engine/UI/LayoutGroup.h"
#include "engine/UI/LayoutRebuilder.h"

namespace Features::UI::Popups::InGameLevelUp::Views::Impl {

namespace {

using CardView = InGameLevelUpPopupView::CardView;
using CardType = Progression::Data::CardType;
using GameLevel::Data::Cards::CardKind;

// A null card is of no kind, so callers that get true may dereference the DTO.
bool Is(const CardView::CardViewDtoPtr& card, CardKind kind) {
    return card && card->Kind() == kind;
}
bool Is(const CardView& card, CardKind kind) {
    return Is(card.CardViewDto(), kind);
}

bool IsTowerCard(const CardView& card) {
    return Is(card, CardKind::BuildNewTower) || Is(card, CardKind::UpgradeTower);
}

bool IsIngredientCard(const CardView& card) {
    return Is(card, CardKind::AddIngredient) || Is(card, CardKind::UpgradeIngredient);
}

} // namespace

// Each Ref is resolved only when its turn comes, so a card destroyed by an earlier action in the
// same pass is skipped.
template <typename Action> void InGameLevelUpPopupView::ForEachCard(Action action) const {
    // Over a copy: a card's reaction may reach back into the popup.
    const std::vector<Engine::Ref<CardView>> cards = _cardViews;
    for (const Engine::Ref<CardView>& card : cards) {
        if (CardView* view = card.TryGet()) {
            action(*view);
        }
    }
}

void InGameLevelUpPopupView::SetData(const Features::ViewManagement::ViewArguments& args) {
    // The old cards go before the arguments are checked, so a call with unusable arguments leaves
    // no cards of an earlier offer behind.
    _cardViewsToPoints.clear();
    ClearCards();
    const int* level = Features::ViewManagement::ViewArgument<int>(args, 0);
    const CardList* cards = Features::ViewManagement::ViewArgument<CardList>(args, 1);
    if (!level || !cards) {
        return;
    }
    if (Engine::GameObject* header = _levelUpHeader.TryGet()) {
        // Level 1 hides the header; level 2 and above show it.
        header->SetActive(*level > 1);
    }
    ReportProgression(_cardsShownGenericProgressionId);
    ShowCards(*cards);
    RunTutorials();
}

void InGameLevelUpPopupView::RunTutorials() {
    const GameLevel::Data::GameSettings* settings = _gameSettings.TryGet();
    if (!settings) {
        Engine::Log::Error("InGameLevelUpPopupView " + gameObject().name() +
                           ": the template has no game settings; no card tutorial");
        return;
    }
    // Copies: the reports run handlers, which must not change a list under its loop.
    const auto towerConditions = settings->TutorialSettings().TowerCardByStringIdTutorialConditions();
    const auto typeConditions = settings->TutorialSettings().CardByTypeTutorialConditions();
    // Neither loop stops at a hit, so several conditions may each put up a hand on the same offer.
    for (const auto& conditions : towerConditions) {
        RunTowerCardTutorial(conditions);
    }
    for (const auto& conditions : typeConditions) {
        RunCardTypeTutorial(conditions);
    }
}

// Template placeholders and the cards of an earlier SetData go, with the slots made for them.
void InGameLevelUpPopupView::ClearCards() {
    if (Engine::Transform* container = _cardsContainer.TryGet()) {
        for (CardView* card : container->GetComponentsInChildren<CardView>()) {
            Engine::Object::Destroy(&card->gameObject());
        }
    }
    for (const Engine::Ref<Engine::GameObject>& slot : _cardSlots) {
        Engine::Object::Destroy(slot.TryGet());
    }
    _cardSlots.clear();
    _cardViews.clear();
    // Dropping the selection also reopens clicks: the guard in OnCardButtonClicked needs a live
    // selection as well as the waiting flag, which is not touched here.
    _selectedCard.Reset();
}

void InGameLevelUpPopupView::ShowCards(const CardList& cards) {
    _cardViews.clear();
    _cardViewsToPoints.clear();
    Engine::Transform* container = _cardsContainer.TryGet();
    if (!container) {
        Engine::Log::Error("InGameLevelUpPopupView: '" + gameObject().name() + "' has no cards container");
        return;
    }
    const std::vector<Engine::Ref<Engine::Transform>> slots = CreateSlots(cards.size());
    for (const auto& card : cards) {
        DealCard(card);
    }
    // New slots all sit at local zero until the layout group places them. The rebuild is forced
    // now so that they have their places before the loop below hands them to the cards as targets.
    if (Engine::LayoutGroup* layout = _cardsLayoutGroup.TryGet()) {
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(&layout->transform())) {
            Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        }
    }
    // Cards and slots pair up by dealt position, not by offer index. If the second of three offers
    // has no template, the first and third cards take slots 0 and 1, and slot 2 stays empty.
    for (std::size_t k = 0; k < _cardViews.size() && k < slots.size(); ++k) {
        CardView* card = _cardViews[k].TryGet();
        if (!card) {
            continue;
        }
        _cardViewsToPoints.emplace_back(_cardViews[k], slots[k]);
        // Starts are staggered by position: with the default delay of 0.4, the first three cards
        // get 0, 0.4 and 0.8.
        card->MoveCardToPoint(container, slots[k].TryGet(), _delayBetweenCards * static_cast<float>(k));
    }
}

std::vector<Engine::Ref<Engine::Transform>> InGameLevelUpPopupView::CreateSlots(std::size_t count) {
    Engine::LayoutGroup* layout = _cardsLayoutGroup.TryGet();
    // Without a layout group the slots hang under the popup itself, and ShowCards skips the
    // rebuild, so they all keep local zero.
    Engine::Transform* parent = layout ? &layout->transform() : &transform();
    std::vector<Engine::Ref<Engine::Transform>> slots;
    for (std::size_t i = 0; i < count; ++i) {
        Engine::GameObject* slot = Engine::GameObject::CreateUI(CardSlotNamePrefix + std::to_string(i), parent);
        slot->transform().SetLocalPosition(Engine::Vector3::zero());
        slot->transform().SetLocalScale(Engine::Vector3::one());
        _cardSlots.emplace_back(slot);
        slots.emplace_back(&slot->transform());
    }
    return slots;
}

// A null offer is treated like one without a template: it is logged and skipped, adding nothing to
// _cardViews, and the remaining offers are still dealt.
void InGameLevelUpPopupView::DealCard(const std::shared_ptr<GameLevel::Data::Cards::AInGameCardViewDto>& card) {
    const GameLevel::Data::CardViewPrefab prefab = card ? card->GetCardViewPrefab() : GameLevel::Data::CardViewPrefab();
    if (!prefab) {
        Engine::Log::Warning("InGameLevelUpPopupView: a card has no card view template and is not shown");
        return;
    }
    CardView* view = Engine::Instantiate(prefab, _cardsContainer.TryGet());
    view->transform().SetLocalPosition(Engine::Vector3::zero());
    // With the default scale of zero the card has no visible size when it is created.
    view->transform().SetLocalScale(_cardInitialScale);
    view->SetData(card);
    view->ButtonClicked.Add(Engine::Bind(this, &InGameLevelUpPopupView::OnCardButtonClicked));
    _cardViews.emplace_back(view);
}

// Matches by address, not by content, so two cards with equal offers keep separate slots. A
// destroyed card resolves to null and can't match.
Engine::Ref<Engine::Transform> InGameLevelUpPopupView::CardSlot(const CardView& card) const {
    for (const auto& [view, slot] : _cardViewsToPoints) {
        if (view.TryGet() == &card) {
            return slot;
        }
    }
    return {};
}

void InGameLevelUpPopupView::RunTowerCardTutorial(
    const Progression::Data::TowerCardByStringIdTutorialConditions& conditions) {
    const std::string& towerId = conditions.TowerStringIdToShowHand();
    if (!conditions.NeedToBeExecuted() || towerId.empty()) {
        return;
    }
    ReportProgression(conditions.HandShownProgressionId());
    for (const Engine::Ref<CardView>& card : _cardViews) {
        CardView* view = card.TryGet();
        // The kind check must stay first: it also rejects a null DTO, which the id comparison
        // dereferences. Ids match regardless of case, and only the first matching card gets the
        // hand.
        if (view && Is(*view, CardKind::BuildNewTower) &&
            Core::Extensions::StringExtensions::EqualsIgnoreCase(std::string_view(view->CardViewDto()->ItemStringId()),
                                                                 std::string_view(towerId))) {
            view->ShowTutorialHand();
            return;
        }
    }
}

void InGameLevelUpPopupView::RunCardTypeTutorial(const Progression::Data::CardByTypeTutorialConditions& conditions) {
    if (!conditions.NeedToBeExecuted()) {
        return;
    }
    ReportProgression(conditions.HandShownProgressionId());
    CardKind shown{};
    // Predicate for the family to lock, opposite to the one pointed at. For Tower, the hand goes
    // to a BuildNewTower card and both ingredient kinds are locked, while UpgradeTower cards stay
    // as they are. The default case returns, so the pointer is set whenever the last loop runs.
    bool (*locked)(const CardView&) = nullptr;
    switch (conditions.CardType()) {
    case CardType::Tower:
        shown = CardKind::BuildNewTower;
        locked = &IsIngredientCard;
        break;
    case CardType::Ingredient:
        shown = CardKind::AddIngredient;
        locked = &IsTowerCard;
        break;
    default:
        return;
    }
    // ForEachCard can't stop early, so this flag limits the hand to the first matching card.
    bool handShown = false;
    ForEachCard([&](CardView& card) {
        if (!handShown && Is(card, shown)) {
            card.ShowTutorialHand();
            handShown = true;
        }
    });
    // Locking the other kind only makes sense beside a card to point at: an offer without one
    // would leave no card to tap, and the popup would hold the pause for ever.
    if (!handShown) {
        return;
    }
    ForEachCard([&](CardView& card) {
        if (locked(card)) {
            card.SetInteractable(false, true);
        }
    });
}

void InGameLevelUpPopupView::OnCardButtonClicked(const CardView::CardViewDtoPtr& cardViewDto, CardView& cardView) {
    // Only a pick still waiting to be applied blocks clicks here; if its card has been destroyed,
    // the Ref is unset and a new click is accepted.
    if (_waitingForCardApplication && _selectedCard) {
        return;
    }
    // The card may be gone by the time the publish returns; keep what the click needs.
    const CardView::CardViewDtoPtr card = cardViewDto;
    _selectedCard = &cardView;
    // All cards are locked before the publish, so no second card can be picked while handlers run.
    ForEachCard([](CardView& view) { view.SetInteractable(false, false); });
    ForEachCard([](CardView& view) { view.HideTutorialHand(); });
    if (const auto& bus = EventBus()) {
        // The subscription must come before the publish: a card applied during the publish is
        // answered before Publish returns, and a later subscription would miss that answer and
        // leave the popup open.
        _cardApplied = bus->Subscribe<Events::GlobalEvents::CardAppliedEvent>(
            Engine::Bind(this, &InGameLevelUpPopupView::OnCardApplied));
        bus->Publish(Events::GlobalEvents::InGameCardClickedEvent(card));
    }
    if (Is(card, CardKind::AddIngredient)) {
        _waitingForCardApplication = true;
        // The selection is resolved again through its Ref because a handler may have destroyed the
        // card behind the cardView parameter.
        if (CardView* selected = _selectedCard.TryGet()) {
            MoveSelectedCardAside(*selected);
        }
    }
    ReportProgression(_cardsClickedGenericProgressionId);
}

void InGameLevelUpPopupView::MoveSelectedCardAside(CardView& selected) {
    ForEachCard([&](CardView& view) {
        if (&view != &selected) {
            view.SetInteractable(false, false);
            view.HideCard();
        }
    });
    selected.SetInteractable(false, false);
    // The move gets the card's own slot and the selected-card point, with no delay. Either may be
    // null if it is unset.
    selected.MoveCardToSelectedCardPoint(CardSlot(selected).TryGet(), _selectedCardPoint.TryGet(), 0.0f);
}

// Answers the pick. Without a point, or with the chosen card gone, the flight is skipped but the
// popup still closes, so the pause can't hang on a missing target.
void InGameLevelUpPopupView::OnCardApplied(Events::GlobalEvents::CardAppliedEvent& event) {
    Engine::Transform* point = event.Point().TryGet();
    if (CardView* selected = _selectedCard.TryGet(); selected && point) {
        selected->MoveCardToTowerPoint(&selected->transform(), point, 0.0f);
    }
    CloseView();
}

void InGameLevelUpPopupView::CloseView() {
    // Hiding covers the chosen card too, right after OnCardApplied has started its flight.
    ForEachCard([](CardView& view) { view.HideCard(); });
    ABaseViewComponent::CloseView();
}

void InGameLevelUpPopupView::ReportProgression(const std::string& progressionId) const {
    if (const auto& progression = ProgressionService()) {
        progression->ReportSingleProgressionEventExecuted(progressionId);
    }
}

void InGameLevelUpPopupView::Start() {
    if (const auto& time = TimeScaleManagementService()) {
        time->PauseGame(PauseReason);
    }
}

void InGameLevelUpPopupView::OnDestroy() {
    // The subscription goes first, so a late CardAppliedEvent can't call into a popup that is
    // being torn down.
    _cardApplied.Reset();
    _selectedCard.Reset();
    _waitingForCardApplication = false;
    // Reactivates the cards and lifts the click and tutorial locks while the popup's base part is
    // still intact.
    ForEachCard([](CardView& view) {
        view.gameObject().SetActive(true);
        view.SetInteractable(true, false);
    });
    ABaseViewComponent::OnDestroy();
    if (const auto& time = TimeScaleManagementService()) {
        time->ResumeGame(PauseReason);
    }
}

// Lists only what the template sets. Run-time state such as the dealt cards, slots and selection
// stays out.
void InGameLevelUpPopupView::Describe(Engine::FieldList<InGameLevelUpPopupView>& fields) {
    fields.Inherit<ABaseViewComponent>()
        .Field("_cardsContainer", &InGameLevelUpPopupView::_cardsContainer)
        .Field("_cardsLayoutGroup", &InGameLevelUpPopupView::_cardsLayoutGroup)
        .Field("_cardsShownGenericProgressionId", &InGameLevelUpPopupView::_cardsShownGenericProgressionId)
        .Field("_cardsClickedGenericProgressionId", &InGameLevelUpPopupView::_cardsClickedGenericProgressionId)
        .Field("_gameSettings", &InGameLevelUpPopupView::_gameSettings)
        .Field("_levelUpHeader", &InGameLevelUpPopupView::_levelUpHeader)
        .Field("_delayBetweenCards", &InGameLevelUpPopupView::_delayBetweenCards)
        .Field("_cardInitialScale", &InGameLevelUpPopupView::_cardInitialScale)
        .Field("_selectedCardPoint", &InGameLevelUpPopupView::_selectedCardPoint);
}

} // namespace Features::UI::Popups::InGameLevelUp::Views::Impl
