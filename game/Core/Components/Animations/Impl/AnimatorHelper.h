#pragma once
// AnimatorHelper: sits beside an engine animator and gives the game one narrow way to drive it.
//
// Bools and ints are written only when they change, so a caller may set them every frame.
// Clip events reach the helper through the animator's event receivers: an event whose
// function is "HandleAnimationEvent" carries the game's event name in its string argument, and
// that name selects the actions registered with Subscribe. Parameter names are the animator's
// own, case-sensitive; an unknown name is the animator's business (it warns and reads the
// default), never a failure here. Without any animator every call does nothing, with one
// warning per helper.
#include "Core/Components/Animations/IAnimatorHelper.h"
#include "engine/Animation/IAnimationEventReceiver.h"
#include "engine/Assets/FieldList.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Event.h"

#include <map>
#include <string>

namespace Core::Components::Animations::Impl {

class AnimatorHelper : public Engine::Behaviour, public IAnimatorHelper, public Engine::IAnimationEventReceiver {
  public:
    /// The clip function that carries the game's event name in its string argument.
    static constexpr const char* kEventFunction = "HandleAnimationEvent";

    /// The animator set in the editor, else the first one on this object (looked up again while
    /// none is alive, and kept once found).
    Engine::Ref<Engine::Animator> Animator() override;

    void PlayTrigger(const std::string& trigger) override;
    void SetBool(const std::string& name, bool value) override;
    /// Writes the integer parameter only when it differs from `value`.
    void SetInt(const std::string& stateName, int value);
    /// Writes the float parameter addressed by the hash of `name`, always.
    void SetFloat(const std::string& name, float value);
    /// The float parameter addressed by the hash of `name`; 0 without an animator.
    float GetFloat(const std::string& name);
    /// SetBool two frames from now; nothing happens if this helper is gone by then.
    void SetBoolAfterDelay(const std::string& name, bool value);

    /// Adds the action to the event's list; the same action added twice runs twice.
    void Subscribe(const std::string& eventName, Engine::Delegate<> actionToCall);
    /// Removes the most recent registration equal to the action; an emptied event is dropped.
    void Unsubscribe(const std::string& eventName, const Engine::Delegate<>& actionToRemove);
    /// Runs the event's actions in registration order (a failing action stops the rest and
    /// reaches the caller); an event without actions is logged at information level.
    void HandleAnimationEvent(const std::string& eventName);
    void UnsubscribeAll();

    /// Whether any action is registered for the event.
    bool HasSubscribers(const std::string& eventName) const { return _animationEvents.count(eventName) > 0; }

    void OnAnimationEvent(const Engine::AnimationEvent& animationEvent) override;
    void OnDestroy() override;

    static void Describe(Engine::FieldList<AnimatorHelper>& fields) {
        fields.Field("_animator", &AnimatorHelper::_animator);
    }

  private:
    Engine::Animator* Resolve();

    Engine::Ref<Engine::Animator> _animator;
    std::map<std::string, Engine::Event<>> _animationEvents;
    bool _warnedMissingAnimator = false;
};

} // namespace Core::Components::Animations::Impl
