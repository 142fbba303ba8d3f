/*
 * Fills a card from its record, passes clicks on and plays the card's flights and its hide
 * animation. SetData stores the record that later clicks hand to ButtonClicked, and marks the card
 * as showing. The flights share PlayMove, which writes delay and endpoints into an authored player
 * just before starting it. Widgets are looked up at each use, and one that is absent is skipped,
 * so a template may leave out parts it does not need.
 */
#include "Features/GameLevel/Components/AInGameCardViewComponent.h"

#include "Features/GameLevel/Components/CardLevelComponents/ACardLevelComponent.h"
#include "Features/GameLevel/Data/Cards/AInGameCardViewDto.h"
#include "Features/Progression/Components/DefaultTutorialHand.h"
#include "engine/Animation/Feedbacks/FeedbackPlayer.h"
#include "engine/Animation/Feedbacks/PositionFeedback.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Math/Quaternion.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Transform.h"
#include "engine/Platform/Log.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace Features::GameLevel::Components {

namespace {

// Below this squared length a card counts as scaled to nothing (a hide animation's end).
constexpr float kZeroScaleSqrMagnitude = 1e-10f;

// An empty value leaves the authored text in place, so a record without a description does not
// blank the template's.
void SetTextIfGiven(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* target = text.TryGet(); target && !value.empty()) {
        target->SetText(value);
    }
}

} // namespace

// Without a button the card still shows and moves, but no click is bound; the log names the object
// so the template can be found.
void AInGameCardViewComponent::Awake() {
    Engine::Button* button = _button.TryGet();
    if (!button) {
        Engine::Log::Error("AInGameCardViewComponent: card view '" + gameObject().name() + "' has no button");
        return;
    }
    // Bound to the virtual member, so a subclass's override is the one the click calls.
    button->onClick().AddListener(Engine::Bind(this, &AInGameCardViewComponent::OnButtonClick));
}

void AInGameCardViewComponent::OnDestroy() {
    if (Engine::Button* button = _button.TryGet()) {
        // The binding is built anew here, so it has to name the same object and member as the one
        // added in Awake.
        button->onClick().RemoveListener(Engine::Bind(this, &AInGameCardViewComponent::OnButtonClick));
    }
}

void AInGameCardViewComponent::SetData(CardViewDtoPtr cardViewDto) {
    _cardViewDto = std::move(cardViewDto);
    // Set even for a null record, so HideCard also works on a card that was given no data.
    _isShowing = true;
    _currentCardLevel = _cardViewDto ? _cardViewDto->CurrentCardLevel() : 0;
    // Everything below reads the record. Without one, the level is 0 and the template's own look
    // stays.
    if (!_cardViewDto) {
        return;
    }
    const Data::Cards::AInGameCardViewDto& card = *_cardViewDto;
    if (Engine::Image* icon = _icon.TryGet()) {
        if (const Engine::Ref<Engine::Sprite> sprite = card.InCardIcon()) {
            icon->SetSprite(sprite);
        }
    }
    SetTextIfGiven(_name, card.Name());
    SetTextIfGiven(_description, card.Description());
    if (CardLevelComponents::ACardLevelComponent* level = _cardLevelComponent.TryGet()) {
        level->SetLevel(_currentCardLevel);
    }
    // Called only past the null check above, because ShowVisualObject dereferences the record
    // without testing it.
    ShowVisualObject();
    if (Engine::Transform* indicator = _newItemIndicatorContainer.TryGet()) {
        indicator->gameObject().SetActive(card.ShowAsNew());
    }
}

// Needs a record already stored. Either a missing container or a missing prefab means no visual is
// created.
void AInGameCardViewComponent::ShowVisualObject() const {
    Engine::Transform* container = _visualObjectContainer.TryGet();
    const Engine::Ref<Engine::Prefab> prefab = _cardViewDto->InCardVisualObjectPrefab();
    if (!container || !prefab) {
        return;
    }
    Engine::GameObject* visual = Engine::Instantiate(*prefab, container);
    // Position and rotation are reset so the visual sits at the container's origin, whatever pose
    // its prefab was authored with; its scale is left alone.
    visual->transform().SetLocalPosition(Engine::Vector3::zero());
    visual->transform().SetLocalRotation(Engine::Quaternion::identity());
}

void AInGameCardViewComponent::ShowTutorialHand() {
    if (Progression::Components::DefaultTutorialHand* hand = _tutorialHand.TryGet()) {
        hand->ShowTutorialHand();
    }
}

void AInGameCardViewComponent::HideTutorialHand() {
    if (Progression::Components::DefaultTutorialHand* hand = _tutorialHand.TryGet()) {
        hand->HideTutorialHand();
    }
}

void AInGameCardViewComponent::SetInteractable(bool interactable, bool changeVisualState) {
    if (Engine::Button* button = _button.TryGet()) {
        button->SetInteractable(interactable);
    }
    // Callers can block clicks without the card looking disabled; the visuals then keep the state
    // they had.
    if (!changeVisualState) {
        return;
    }
    for (const Engine::Ref<Engine::Transform>& visual : _cardDisabledVisualObjects) {
        if (Engine::Transform* target = visual.TryGet()) {
            // Inverted because these objects make up the disabled look: interactable true hides
            // them, false shows them.
            target->gameObject().SetActive(!interactable);
        }
    }
}

bool AInGameCardViewComponent::IsInteractable() const {
    const Engine::Button* button = _button.TryGet();
    // A card without a button reports false, the same as one switched off.
    return button && button->interactable();
}

void AInGameCardViewComponent::OnButtonClick() {
    ButtonClicked.Invoke(_cardViewDto, *this);
}

// Endpoint is either a Transform pointer or a Vector3, and its type picks the SetStart and
// SetDestination overloads. One body thus serves flights between scene objects and flights between
// fixed points.
template <typename Endpoint>
void AInGameCardViewComponent::PlayMove(const Engine::Ref<Engine::FeedbackPlayer>& player, Endpoint startPoint,
                                        Endpoint destination, float delayBeforeMove) {
    Engine::FeedbackPlayer* moves = player.TryGet();
    if (!moves) {
        return;
    }
    for (const std::unique_ptr<Engine::Feedback>& feedback : moves->Feedbacks()) {
        // Every feedback gets the delay, not just the movement, so effects authored to accompany
        // the flight wait with it: a delay of 0.5 holds all of them back by half a second.
        feedback->SetInitialDelay(delayBeforeMove);
        // Only position feedbacks have endpoints to fill in; the others keep their authored
        // values.
        if (auto* position = dynamic_cast<Engine::PositionFeedback*>(feedback.get())) {
            position->SetStart(startPoint);
            position->SetDestination(destination);
        }
    }
    moves->Play();
}

void AInGameCardViewComponent::MoveCardToPoint(Engine::Transform* startPoint, Engine::Transform* destination,
                                               float delayBeforeMove) {
    // Leaves _isShowing as it is, so a card in its slot can still be hidden by HideCard.
    PlayMove(_moveToSlotFeedback, startPoint, destination, delayBeforeMove);
}

void AInGameCardViewComponent::MoveCardToSelectedCardPoint(Engine::Transform* startPoint,
                                                           Engine::Transform* destination, float delayBeforeMove) {
    PlayMove(_moveToSelectedCardPointFeedback, startPoint, destination, delayBeforeMove);
}

void AInGameCardViewComponent::MoveCardToTowerPoint(Engine::Transform* startPoint, Engine::Transform* destination,
                                                    float delayBeforeMove) {
    PlayMove(_moveToTowerPointFeedback, startPoint, destination, delayBeforeMove);
    // Cleared as soon as the flight is started, not when it lands, so a HideCard call during the
    // flight does nothing. It is cleared even when the template has no player for this move.
    _isShowing = false;
}

void AInGameCardViewComponent::MoveCardToTowerPoint(Engine::Vector3 startPoint, Engine::Vector3 destination,
                                                    float delayBeforeMove) {
    PlayMove(_moveToTowerPointFeedback, startPoint, destination, delayBeforeMove);
    _isShowing = false;
}

void AInGameCardViewComponent::HideCard() {
    // The scale is compared as a squared length, which tolerates rounding at the end of an
    // animation: 0.000001 on each axis gives 3e-12 and counts as gone, while 0.01 on each axis
    // gives 3e-4 and is still hidden normally.
    if (!gameObject().activeInHierarchy() || transform().localScale().sqrMagnitude() < kZeroScaleSqrMagnitude ||
        !_isShowing) {
        return;
    }
    if (Engine::FeedbackPlayer* hide = _hideCardFeedback.TryGet()) {
        hide->Play();
        return;
    }
    // Reached only without a hide player. Here the card is gone at once, so the flag can be
    // cleared together with the deactivation.
    gameObject().SetActive(false);
    _isShowing = false;
}

// Lists the authored references by name; the subclasses take this list over through Inherit. The
// record, the level and _isShowing are left out because they are set at run time, so a new card
// starts with their initial values.
void AInGameCardViewComponent::Describe(Engine::FieldList<AInGameCardViewComponent>& fields) {
    fields.Field("_newItemIndicatorContainer", &AInGameCardViewComponent::_newItemIndicatorContainer)
        .Field("_button", &AInGameCardViewComponent::_button)
        .Field("_cardLevelComponent", &AInGameCardViewComponent::_cardLevelComponent)
        .Field("_icon", &AInGameCardViewComponent::_icon)
        .Field("_visualObjectContainer", &AInGameCardViewComponent::_visualObjectContainer)
        .Field("_name", &AInGameCardViewComponent::_name)
        .Field("_description", &AInGameCardViewComponent::_description)
        .Field("_tutorialHand", &AInGameCardViewComponent::_tutorialHand)
        .Field("_cardDisabledVisualObjects", &AInGameCardViewComponent::_cardDisabledVisualObjects)
        .Field("_moveToSlotFeedback", &AInGameCardViewComponent::_moveToSlotFeedback)
        .Field("_moveToSelectedCardPointFeedback", &AInGameCardViewComponent::_moveToSelectedCardPointFeedback)
        .Field("_hideCardFeedback", &AInGameCardViewComponent::_hideCardFeedback)
        .Field("_moveToTowerPointFeedback", &AInGameCardViewComponent::_moveToTowerPointFeedback);
}

} // namespace Features::GameLevel::Components
