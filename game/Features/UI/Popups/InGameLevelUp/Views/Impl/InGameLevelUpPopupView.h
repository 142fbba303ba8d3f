#pragma once
// The level-up popup: deals one card view per offer into slots that a layout group places,
// shows the tutorial hands that tutorial steps ask for, and lets the player pick one card.
//
// The pick publishes InGameCardClickedEvent; level management applies the card and answers with
// CardAppliedEvent, on which the chosen card flies to the event's point and the popup closes.
// Build and upgrade cards are applied during that publish, so the popup may already be closing
// when it returns. An add-ingredient card is applied later, when the player taps a tower: until
// then it waits at the selected-card point, the other cards are hidden and further clicks are
// ignored. The popup holds the "InGameLevelUpPopupView" pause from its first frame until it is
// destroyed, so the card feedbacks run on real time (they sit under the popup's canvas).
//
// Which cards get a hand and which are locked comes from the game settings' tutorial settings
// (tower-id conditions first, then card-type conditions, each list in order); the template
// names the settings asset, and without it no hand is shown.
#include "Features/GameLevel/Components/AInGameCardViewComponent.h"
#include "Features/GameLevel/Data/GameSettings.h"
#include "Features/Progression/Data/CardByTypeTutorialConditions.h"
#include "Features/Progression/Data/TowerCardByStringIdTutorialConditions.h"
#include "Features/UI/Popups/InGameLevelUp/Views/IInGameLevelUpPopupView.h"
#include "Features/ViewManagement/ABaseViewComponent.h"
#include "engine/Assets/FieldList.h"
#include "engine/Math/Vector3.h"
#include "engine/Objects/GameObject.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class LayoutGroup;
}

namespace Features::Events::GlobalEvents {
class CardAppliedEvent;
}

namespace Features::UI::Popups::InGameLevelUp::Views::Impl {

class InGameLevelUpPopupView final : public Features::ViewManagement::ABaseViewComponent,
                                     public IInGameLevelUpPopupView {
  public:
    using CardView = GameLevel::Components::AInGameCardViewComponent;
    using CardList = std::vector<std::shared_ptr<GameLevel::Data::Cards::AInGameCardViewDto>>;

    static constexpr const char* PauseReason = "InGameLevelUpPopupView";
    static constexpr const char* CardSlotNamePrefix = "CardSlot_";

    /// args[0]: the player level (int); args[1]: the offers (CardList), dealt in that order.
    /// Anything else leaves the popup empty (it still pauses; its close button closes it).
    void SetData(const Features::ViewManagement::ViewArguments& args) override;
    /// Hides every card still showing, then closes as every view does.
    void CloseView() override;
    std::vector<std::type_index> ViewInterfaces() const override { return ViewInterfacesOf<IInGameLevelUpPopupView>(); }

    /// The dealt cards, in offer order (entries may have been destroyed).
    const std::vector<Engine::Ref<CardView>>& CardViews() const { return _cardViews; }
    /// The slot each dealt card flies to; unset for a card that is not dealt here.
    Engine::Ref<Engine::Transform> CardSlot(const CardView& card) const;
    const Engine::Ref<CardView>& SelectedCard() const { return _selectedCard; }
    bool WaitingForCardApplication() const { return _waitingForCardApplication; }
    void SetGameSettings(Engine::Ref<GameLevel::Data::GameSettings> gameSettings) { _gameSettings = gameSettings; }

    void Start() override;
    void OnDestroy() override;

    static void Describe(Engine::FieldList<InGameLevelUpPopupView>& fields);

  private:
    void ClearCards();
    void ShowCards(const CardList& cards);
    std::vector<Engine::Ref<Engine::Transform>> CreateSlots(std::size_t count);
    void DealCard(const std::shared_ptr<GameLevel::Data::Cards::AInGameCardViewDto>& card);
    void RunTutorials();
    void RunTowerCardTutorial(const Progression::Data::TowerCardByStringIdTutorialConditions& conditions);
    void RunCardTypeTutorial(const Progression::Data::CardByTypeTutorialConditions& conditions);
    void ReportProgression(const std::string& progressionId) const;
    void MoveSelectedCardAside(CardView& selected);
    void OnCardButtonClicked(const CardView::CardViewDtoPtr& cardViewDto, CardView& cardView);
    void OnCardApplied(Events::GlobalEvents::CardAppliedEvent& event);
    template <typename Action> void ForEachCard(Action action) const;

    Engine::Ref<Engine::Transform> _cardsContainer;
    Engine::Ref<Engine::LayoutGroup> _cardsLayoutGroup;
    std::string _cardsShownGenericProgressionId;
    std::string _cardsClickedGenericProgressionId;
    Engine::Ref<GameLevel::Data::GameSettings> _gameSettings;
    Engine::Ref<Engine::GameObject> _levelUpHeader;
    float _delayBetweenCards = 0.4f;
    Engine::Vector3 _cardInitialScale = Engine::Vector3::zero();
    Engine::Ref<Engine::Transform> _selectedCardPoint;

    bool _waitingForCardApplication = false;
    Core::Services::Events::Subscription _cardApplied;
    std::vector<Engine::Ref<CardView>> _cardViews;
    Engine::Ref<CardView> _selectedCard;
    std::vector<std::pair<Engine::Ref<CardView>, Engine::Ref<Engine::Transform>>> _cardViewsToPoints;
    std::vector<Engine::Ref<Engine::GameObject>> _cardSlots;
};

} // namespace Features::UI::Popups::InGameLevelUp::Views::Impl
