#pragma once
// The clickable card of the level-up popup, at the root of every card view template. The popup
// creates one per offered card, fills it with SetData, listens to ButtonClicked and flies it
// with the card's feedback players: into its slot, to the selected-card point, to the tower
// that receives the card. The card only plays them; what they show is authored per template,
// and players under the popup's canvas count real time, so they run while the game is paused.
//
// _isShowing is what HideCard tests: true from SetData until the card has flown to a tower or
// been hidden without a hide animation. A hide animation leaves the card "showing", so a later
// HideCard plays it again unless the animation left the card inactive or scaled to zero.
#include "engine/Assets/FieldList.h"
#include "engine/Math/Vector3.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Event.h"
#include "engine/Objects/Ref.h"

#include <memory>
#include <vector>

namespace Engine {
class Button;
class FeedbackPlayer;
class Image;
class Text;
class Transform;
} // namespace Engine

namespace Features::Progression::Components {
class DefaultTutorialHand;
}

namespace Features::GameLevel::Data::Cards {
class AInGameCardViewDto;
}

namespace Features::GameLevel::Components {

namespace CardLevelComponents {
class ACardLevelComponent;
}

class AInGameCardViewComponent : public Engine::Behaviour {
  public:
    using CardViewDtoPtr = std::shared_ptr<Data::Cards::AInGameCardViewDto>;

    /// Raised by a click with the record shown and this view.
    Engine::Event<const CardViewDtoPtr&, AInGameCardViewComponent&> ButtonClicked;

    /// Shows the record: icon, texts, level, in-card visual and new badge. Absent or empty
    /// values keep what the template shows, except the badge, which always follows ShowAsNew.
    virtual void SetData(CardViewDtoPtr cardViewDto);
    virtual void ShowTutorialHand();
    virtual void HideTutorialHand();
    /// Sets the button's flag; with `changeVisualState` the disabled look shows exactly when
    /// the card is not interactable.
    virtual void SetInteractable(bool interactable, bool changeVisualState);
    /// The button exists and its own interactable flag is on.
    virtual bool IsInteractable() const;
    /// Raises ButtonClicked with the record shown (none before SetData).
    virtual void OnButtonClick();

    /// Flies the card from `startPoint` to its slot after `delayBeforeMove` seconds.
    void MoveCardToPoint(Engine::Transform* startPoint, Engine::Transform* destination, float delayBeforeMove);
    /// Flies the chosen card aside while the player picks the tower for its ingredient.
    void MoveCardToSelectedCardPoint(Engine::Transform* startPoint, Engine::Transform* destination,
                                     float delayBeforeMove);
    /// Flies the card to the tower that took it; the card no longer counts as showing.
    void MoveCardToTowerPoint(Engine::Transform* startPoint, Engine::Transform* destination, float delayBeforeMove);
    void MoveCardToTowerPoint(Engine::Vector3 startPoint, Engine::Vector3 destination, float delayBeforeMove);
    /// Plays the hide animation, or deactivates the card without one. Nothing when the card is
    /// inactive, scaled to zero or no longer showing.
    void HideCard();

    const CardViewDtoPtr& CardViewDto() const { return _cardViewDto; }
    int CurrentCardLevel() const { return _currentCardLevel; }
    bool IsShowing() const { return _isShowing; }

    void Awake() override;
    void OnDestroy() override;

    static void Describe(Engine::FieldList<AInGameCardViewComponent>& fields);

  protected:
    AInGameCardViewComponent() = default;

  private:
    template <typename Endpoint>
    static void PlayMove(const Engine::Ref<Engine::FeedbackPlayer>& player, Endpoint startPoint, Endpoint destination,
                         float delayBeforeMove);
    void ShowVisualObject() const;

    Engine::Ref<Engine::Transform> _newItemIndicatorContainer;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<CardLevelComponents::ACardLevelComponent> _cardLevelComponent;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Transform> _visualObjectContainer;
    Engine::Ref<Engine::Text> _name;
    Engine::Ref<Engine::Text> _description;
    Engine::Ref<Progression::Components::DefaultTutorialHand> _tutorialHand;
    std::vector<Engine::Ref<Engine::Transform>> _cardDisabledVisualObjects;
    Engine::Ref<Engine::FeedbackPlayer> _moveToSlotFeedback;
    Engine::Ref<Engine::FeedbackPlayer> _moveToSelectedCardPointFeedback;
    Engine::Ref<Engine::FeedbackPlayer> _hideCardFeedback;
    Engine::Ref<Engine::FeedbackPlayer> _moveToTowerPointFeedback;

    bool _isShowing = false;
    CardViewDtoPtr _cardViewDto;
    int _currentCardLevel = 0;
};

} // namespace Features::GameLevel::Components
