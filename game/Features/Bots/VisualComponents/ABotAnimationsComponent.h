#pragma once
// Turns what happens to a bot (idle, move, attack, hit, death) into what it shows. Every bot's
// scene object carries one beside the bot component; the rest of the bot only says what
// happens and, for attacks, listens to the attack animation's event.
//
// The base keeps what every back-end shares: the tint of the bot's renderers and a draw order
// that follows the bot's depth (|z| x 10, refreshed every frame). The renderers and canvases are
// collected once, at start, from the owner's active objects: ones added later are neither
// tinted nor re-sorted.
#include <any>
#include <string>
#include <vector>

#include "Features/Bots/Shared/ABattleObject.h"
#include "engine/Math/Color.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Delegate.h"
#include "engine/Objects/Ref.h"

namespace Engine {
class Canvas;
class Renderer;
}

namespace Features::Bots::VisualComponents {

class ABotAnimationsComponent : public Engine::Behaviour {
public:
    /// The name of the animation event that lands an attack.
    static constexpr const char* ATTACK_EVENT_TAG = "Attack";
    /// Draw-order units per world unit of depth.
    static constexpr int SORTING_ORDER_MULTIPLIER = 10;
    using Action = Engine::Delegate<>;

    virtual void PlayIdleAnimation() = 0;
    virtual void PlayMoveAnimation() = 0;
    virtual void PlayAttackAnimation() = 0;
    virtual void PlayDeathAnimation() = 0;
    /// Played for every hit, before the damage is counted.
    virtual void PlayHitAnimation() = 0;
    virtual void SubscribeToAnimatorEvent(const std::string& eventName, Action action) = 0;
    virtual void SubscribeToAttackAnimatorEvent(Action action) = 0;
    virtual void UnsubscribeFromAnimatorEvent(const std::string& eventName, const Action& action) = 0;
    virtual void UnsubscribeFromAttackAnimatorEvent(const Action& action) = 0;
    virtual void PlayTrigger(const std::string& triggerName) = 0;
    /// `value` holds a bool, a float or an int (exactly); anything else is the back-end's to ignore.
    virtual void SetAnimationParameter(const std::string& parameterName, const std::any& value) = 0;

    /// Finds the owner and collects the renderers and canvases to tint and sort.
    void Start() override;
    /// Gives every collected renderer and canvas the draw order of the current depth.
    void Update() override;

    /// Tints every collected renderer that still exists.
    void SetRenderersColor(Engine::Color color);
    /// Back to the plain white tint.
    void SetRenderersDefaultColor();
    void SetIntParameter(const std::string& name, int value) { SetAnimationParameter(name, std::any(value)); }
    void SetFloatParameter(const std::string& name, float value) { SetAnimationParameter(name, std::any(value)); }
    void SetBoolParameter(const std::string& name, bool value) { SetAnimationParameter(name, std::any(value)); }

    bool IsDefaultColor() const { return _isDefaultColor; }
    /// The nearest battle object on this object or its parents; unset before start.
    const Engine::Ref<Shared::ABattleObject>& Owner() const { return _owner; }
    /// The draw order of a depth: |z| x SORTING_ORDER_MULTIPLIER, truncated toward zero.
    static int SortingOrderForDepth(float z);

protected:
    ABotAnimationsComponent() = default;

private:
    bool _isDefaultColor = true;
    Engine::Ref<Shared::ABattleObject> _owner;
    std::vector<Engine::Ref<Engine::Renderer>> _renderers;
    std::vector<Engine::Ref<Engine::Canvas>> _canvases;
};

} // namespace Features::Bots::VisualComponents
