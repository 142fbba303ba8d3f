#pragma once
// Animator: plays the states of an AnimatorController on its game object.
//
// Each Animate phase (AnimatorSystem), an active and enabled animator first takes at most one
// transition (any-state transitions first, then those of the current state, in authored order;
// the triggers a taken transition tests are consumed), then moves the state's time on by the
// frame's delta (scaled, or unscaled with UnscaledTime) times `speed` and the state's speed.
// Clip events whose time falls in (previous time, new time] fire, so each fires once per play
// of the clip (and once per loop of a looping clip); an event at time 0 fires on the play's
// first advance. Events go to every IAnimationEventReceiver on the animator's own object, each
// call guarded (a failure is logged and the next receiver still gets it).
//
// Parameters are read and written by name or by StringToHash(name). An unknown name, or a
// value of the wrong kind, logs a warning and reads as the default (false, 0). Without a
// controller every operation does nothing, with one warning per animator.
#include "engine/Animation/AnimatorController.h"
#include "engine/Animation/AnimatorStateInfo.h"
#include "engine/Animation/AnimatorUpdateMode.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Ref.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct FieldInfo;
template <typename T> class PropertyList;
template <typename T> const std::vector<FieldInfo>& FieldsOf();

class Animator : public Behaviour {
public:
    /// The id of a parameter or state name (stable across runs and platforms).
    static int StringToHash(std::string_view name);

    AnimatorController* runtimeAnimatorController() const { return _controller.TryGet(); }
    /// Binds a controller (or none): parameters take their defaults and the default state plays.
    /// The animator reads the controller's data here, so fill it in before assigning it.
    void SetRuntimeAnimatorController(AnimatorController* controller);

    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    AnimatorUpdateMode updateMode() const { return _updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }

    bool GetBool(const std::string& name) const { return GetBool(StringToHash(name), &name); }
    bool GetBool(int id) const { return GetBool(id, nullptr); }
    void SetBool(const std::string& name, bool value) { SetBool(StringToHash(name), value, &name); }
    void SetBool(int id, bool value) { SetBool(id, value, nullptr); }
    int GetInteger(const std::string& name) const { return GetInteger(StringToHash(name), &name); }
    int GetInteger(int id) const { return GetInteger(id, nullptr); }
    void SetInteger(const std::string& name, int value) { SetInteger(StringToHash(name), value, &name); }
    void SetInteger(int id, int value) { SetInteger(id, value, nullptr); }
    float GetFloat(const std::string& name) const { return GetFloat(StringToHash(name), &name); }
    float GetFloat(int id) const { return GetFloat(id, nullptr); }
    void SetFloat(const std::string& name, float value) { SetFloat(StringToHash(name), value, &name); }
    void SetFloat(int id, float value) { SetFloat(id, value, nullptr); }
    /// Stays set until a transition that tests it is taken (or ResetTrigger).
    void SetTrigger(const std::string& name) { SetTriggerValue(StringToHash(name), true, &name); }
    void SetTrigger(int id) { SetTriggerValue(id, true, nullptr); }
    void ResetTrigger(const std::string& name) { SetTriggerValue(StringToHash(name), false, &name); }
    void ResetTrigger(int id) { SetTriggerValue(id, false, nullptr); }

    /// The controller's parameters (empty without a controller).
    const std::vector<AnimatorControllerParameter>& parameters() const;
    int parameterCount() const { return static_cast<int>(parameters().size()); }

    /// Switches to the state at once, at `normalizedTime` of its clip (its events before that
    /// point do not fire). Unknown states warn and change nothing. Only layer 0 (or -1) exists.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = 0.0f);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = 0.0f);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    /// Transitions are immediate, so never.
    bool IsInTransition(int /*layer*/) const { return false; }
    /// Parameters back to their defaults and the default state from its start.
    void Rebind();

    /// Moves the animator on by `seconds` of its clock (before speed). Called by the system.
    void Advance(float seconds);

    /// Joins the animator system. A subclass that overrides Awake calls this one first.
    void Awake() override;

    /// Authored: controller (an AnimatorController asset path, bound as it is set), speed,
    /// updateMode.
    static void Describe(PropertyList<Animator>& fields);

private:
    struct Value {
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Bool;
        int hash = 0;
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };

    bool HasController() const;
    void Bind();
    const Value* Find(int id, const std::string* name, AnimatorControllerParameterType type) const;
    Value* Find(int id, const std::string* name, AnimatorControllerParameterType type);
    void WarnMissing(int id, const std::string* name) const;
    void WarnKind(const std::string* name, int id, const char* kind) const;
    bool GetBool(int id, const std::string* name) const;
    void SetBool(int id, bool value, const std::string* name);
    int GetInteger(int id, const std::string* name) const;
    void SetInteger(int id, int value, const std::string* name);
    float GetFloat(int id, const std::string* name) const;
    void SetFloat(int id, float value, const std::string* name);
    void SetTriggerValue(int id, bool value, const std::string* name);

    void Enter(int state, float seconds);
    bool TakeTransition();
    bool Holds(const AnimatorStateTransition& transition) const;
    bool Holds(const AnimatorCondition& condition) const;
    void Consume(const AnimatorStateTransition& transition);
    void FireEvents(float from, float to, bool includeFrom);
    void WrapLoop();
    void Dispatch(const AnimationEvent& animationEvent);
    std::string Describe() const;

    Ref<AnimatorController> _controller;
    float _speed = 1.0f;
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;

    // Bound state, rebuilt when the controller changes.
    mutable bool _warnedNoController = false;
    std::vector<Value> _values;
    int _state = -1;
    float _time = 0.0f;      ///< seconds into the current state (into the current loop when looping)
    std::int64_t _loops = 0; ///< completed loops of a looping state
    bool _fresh = false;     ///< the play has not advanced yet: events at its start time still fire
    std::uint64_t _play = 0; ///< counts plays, so events of a replaced play stop firing
};

/// The controller goes through SetRuntimeAnimatorController, which binds it.
template <> const std::vector<FieldInfo>& FieldsOf<Animator>();

} // namespace Engine
