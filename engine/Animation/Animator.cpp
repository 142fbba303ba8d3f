/*
 * Runs an animator controller as a state machine over time, without sampling any poses. Bind
 * copies the controller's parameters into per-animator values and enters the default state. Each
 * Advance first takes at most one transition, then moves the state's time, fires the events passed
 * on the way and folds finished loops into a counter. Event receivers may call back into the
 * animator in the middle of this, so each Enter raises the _play counter, and the code that runs
 * after a callback compares it to notice that its state is no longer current.
 */
#include "engine/Animation/Animator.h"

#include "engine/Animation/AnimatorSystem.h"
#include "engine/Animation/IAnimationEventReceiver.h"
#include "engine/Objects/GameObject.h"
#include "engine/Platform/Log.h"
#include "engine/Runtime/Runtime.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

using Type = AnimatorControllerParameterType;

// A looping clip crossed more often than this in one advance fires the events of the last
// loops only (a frame of several seconds on a very short clip).
constexpr int kMaxLoopsPerAdvance = 64;

// Gives parameters() something to return by reference when there is no controller; a local vector
// would dangle.
const std::vector<AnimatorControllerParameter>& NoParameters() {
    static const std::vector<AnimatorControllerParameter> none;
    return none;
}

bool IsBoolean(Type type) {
    return type == Type::Bool || type == Type::Trigger;
}

} // namespace

int Animator::StringToHash(std::string_view name) {
    // 32-bit FNV-1a: the same id for the same name on every platform.
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed, which
        // would give non-ASCII names different ids on different platforms.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    // Ids use the full 32 bits, so many are negative: "a" hashes to 0xE40C292C, which becomes
    // -468965076. A negative id is therefore not an error marker.
    return static_cast<int>(hash);
}

void Animator::Awake() {
    // Only registration happens here. Parameter values and the current state come from Bind.
    Runtime::Instance().System<AnimatorSystem>().Register(*this);
}

// Setting a controller, even the same one, resets parameters and state through Bind, and allows
// the missing-controller warning to appear once more.
void Animator::SetRuntimeAnimatorController(AnimatorController* controller) {
    _controller = Ref<AnimatorController>(controller);
    _warnedNoController = false;
    Bind();
}

void Animator::Rebind() {
    if (HasController()) {
        Bind();
    }
}

// Resets all playback state, then rebuilds it from the controller. _play is left alone, since it
// has to keep changing for FireEvents and Advance to notice a new play. With no controller the
// animator ends up with no values and state -1.
void Animator::Bind() {
    _values.clear();
    _state = -1;
    _time = 0.0f;
    _loops = 0;
    _fresh = false;
    const AnimatorController* controller = _controller.TryGet();
    if (!controller) {
        return;
    }
    for (const auto& parameter : controller->parameters) {
        // Values are copies, so animators sharing a controller don't change each other's
        // parameters. The hash is computed once here, and later lookups compare integers.
        _values.push_back(Value{parameter.type, StringToHash(parameter.name), parameter.defaultFloat,
                                parameter.defaultInt, parameter.defaultBool});
    }
    for (const auto& transition : controller->transitions) {
        // OnLoaded throws for such a transition, so this concerns controllers that did not pass
        // that check. TakeTransition skips it as well.
        if (controller->FindState(transition.to) < 0) {
            Log::Warning(Describe() + ": transition to unknown state '" + transition.to + "' is ignored.");
        }
    }
    const int start = controller->DefaultStateIndex();
    if (start >= 0) {
        Enter(start, 0.0f);
    }
}

// Warns once per assigned controller slot rather than on each call, because Advance and the
// parameter accessors all come through here.
bool Animator::HasController() const {
    if (_controller) {
        return true;
    }
    if (!_warnedNoController) {
        _warnedNoController = true;
        Log::Warning(Describe() + " has no animator controller; it does nothing.");
    }
    return false;
}

std::string Animator::Describe() const {
    return "Animator on '" + gameObject().name() + "'";
}

const std::vector<AnimatorControllerParameter>& Animator::parameters() const {
    const AnimatorController* controller = _controller.TryGet();
    return controller ? controller->parameters : NoParameters();
}

// --- parameters ------------------------------------------------------------------------------

const Animator::Value* Animator::Find(int id, const std::string* name, Type type) const {
    // Shared lookup behind the getters and setters. It matches by hash; name is only used to make
    // warnings readable and may be null, in which case the id is printed. A missing controller, an
    // unknown id or a wrong type gives null, which getters turn into false or 0 and setters into
    // no change.
    if (!HasController()) {
        return nullptr;
    }
    for (const Value& value : _values) {
        if (value.hash != id) {
            continue;
        }
        // Bool and Trigger are interchangeable here, so SetBool works on a trigger. Float and Int
        // are not: GetFloat on an Int parameter warns and returns 0.
        const bool fits = value.type == type || (IsBoolean(type) && IsBoolean(value.type));
        if (!fits) {
            WarnKind(name, id, type == Type::Float ? "float" : type == Type::Int ? "int" : "bool");
            return nullptr;
        }
        return &value;
    }
    WarnMissing(id, name);
    return nullptr;
}

Animator::Value* Animator::Find(int id, const std::string* name, Type type) {
    // Reuses the const lookup. Casting the result back is valid because this overload runs on a
    // non-const animator, whose _values are not const either.
    return const_cast<Value*>(static_cast<const Animator*>(this)->Find(id, name, type));
}

void Animator::WarnMissing(int id, const std::string* name) const {
    Log::Warning(Describe() + ": parameter '" + (name ? *name : std::to_string(id)) + "' does not exist.");
}

void Animator::WarnKind(const std::string* name, int id, const char* kind) const {
    Log::Warning(Describe() + ": parameter '" + (name ? *name : std::to_string(id)) + "' is not a " + kind + ".");
}

bool Animator::GetBool(int id, const std::string* name) const {
    const Value* value = Find(id, name, Type::Bool);
    return value && value->b;
}

void Animator::SetBool(int id, bool value, const std::string* name) {
    if (Value* slot = Find(id, name, Type::Bool)) {
        slot->b = value;
    }
}

int Animator::GetInteger(int id, const std::string* name) const {
    const Value* value = Find(id, name, Type::Int);
    return value ? value->i : 0;
}

void Animator::SetInteger(int id, int value, const std::string* name) {
    if (Value* slot = Find(id, name, Type::Int)) {
        slot->i = value;
    }
}

float Animator::GetFloat(int id, const std::string* name) const {
    const Value* value = Find(id, name, Type::Float);
    return value ? value->f : 0.0f;
}

void Animator::SetFloat(int id, float value, const std::string* name) {
    if (Value* slot = Find(id, name, Type::Float)) {
        slot->f = value;
    }
}

void Animator::SetTriggerValue(int id, bool value, const std::string* name) {
    // A trigger is stored as a flag that stays set until it is cleared here or a transition
    // testing it is taken; time alone doesn't reset it.
    if (Value* slot = Find(id, name, Type::Trigger)) {
        slot->b = value;
    }
}

// --- states ----------------------------------------------------------------------------------

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    const AnimatorController* controller = HasController() ? _controller.TryGet() : nullptr;
    if (!controller) {
        return;
    }
    // Looked up by name first so that the warning can quote the name; the hash overload could only
    // print a number.
    const int state = controller->FindState(stateName);
    if (state < 0) {
        Log::Warning(Describe() + ": state '" + stateName + "' could not be found.");
        return;
    }
    Play(StringToHash(stateName), layer, normalizedTime);
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    const AnimatorController* controller = HasController() ? _controller.TryGet() : nullptr;
    if (!controller) {
        return;
    }
    // Only layers above 0 are refused, so a negative layer is treated like layer 0.
    if (layer > 0) {
        Log::Warning(Describe() + ": layer " + std::to_string(layer) + " does not exist.");
        return;
    }
    const int state = controller->FindStateByHash(stateNameHash);
    if (state < 0) {
        Log::Warning(Describe() + ": state with hash " + std::to_string(stateNameHash) + " could not be found.");
        return;
    }
    const float length = controller->states[static_cast<std::size_t>(state)].clip.length;
    // Converts a fraction of the clip to seconds: 0.25 of a 2 second clip starts at 0.5 seconds.
    // Negative input starts at 0. Values above 1 are kept, and on a looping clip the next Advance
    // folds them into whole loops.
    Enter(state, std::max(0.0f, normalizedTime) * length);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    // Stricter than Play: a negative layer is refused here too, and a default info is returned.
    if (layer != 0) {
        Log::Warning(Describe() + ": layer " + std::to_string(layer) + " does not exist.");
        return info;
    }
    const AnimatorController* controller = HasController() ? _controller.TryGet() : nullptr;
    // The range check guards against a states list that became shorter after the state was
    // entered.
    if (!controller || _state < 0 || _state >= static_cast<int>(controller->states.size())) {
        return info;
    }
    const AnimatorState& state = controller->states[static_cast<std::size_t>(_state)];
    info.shortNameHash = StringToHash(state.name);
    info.fullPathHash = StringToHash("Base Layer." + state.name);
    info.length = state.clip.length;
    info.loop = state.clip.loop;
    info.speed = state.speed;
    // The whole part counts finished loops and the fraction is the position in the current one:
    // with a 0.5 second clip, 2 loops and _time 0.25 this is 2.5. A clip without length can't be
    // divided, so it reads 0 until its first Advance and 1 after it, which lets an exit time of 1
    // pass.
    info.normalizedTime =
        state.clip.length > 0.0f ? static_cast<float>(_loops) + _time / state.clip.length : (_fresh ? 0.0f : 1.0f);
    return info;
}

// The single place where a state starts. _fresh marks a start at time 0, so that the first Advance
// includes events placed exactly at 0. Raising _play tells code further up the call stack that a
// new play has begun, even if the state is the same one.
void Animator::Enter(int state, float seconds) {
    _state = state;
    _time = seconds;
    _loops = 0;
    _fresh = seconds <= 0.0f;
    ++_play;
}

// --- advancing -------------------------------------------------------------------------------

void Animator::Advance(float seconds) {
    const AnimatorController* controller = HasController() ? _controller.TryGet() : nullptr;
    if (!controller) {
        return;
    }
    // Transitions are judged on the time reached by the previous Advance, before this step is
    // added. A newly entered state then receives the whole step, including its events at time 0.
    TakeTransition();
    if (_state < 0 || _state >= static_cast<int>(controller->states.size())) {
        return;
    }
    // The factors multiply: 0.1 seconds at animator speed 2 in a state of speed 0.5 advances by
    // 0.1.
    const float step = seconds * _speed * controller->states[static_cast<std::size_t>(_state)].speed;
    const float from = _time;
    const bool includeFrom = _fresh;
    // A negative speed runs time backwards but stops at 0.
    _time = std::max(0.0f, _time + step);
    _fresh = false;
    const std::uint64_t play = _play;
    // Backward or zero steps fire nothing, except that a freshly entered state still fires its
    // events at 0 even when the step is 0.
    if (step > 0.0f || includeFrom) {
        FireEvents(from, _time, includeFrom);
    }
    // If a receiver started another play, _time belongs to the new state and must not be wrapped
    // on behalf of the old one. Wrapping waits until after FireEvents because that needs the
    // unwrapped end time.
    if (_play == play) {
        WrapLoop();
    }
}

// Enters the first transition that holds and returns true, or returns false with nothing changed.
// Only one is taken per call, so a chain of states needs several Advances.
bool Animator::TakeTransition() {
    const AnimatorController* controller = _controller.TryGet();
    if (!controller) {
        return false;
    }
    const std::string* current = _state >= 0 && _state < static_cast<int>(controller->states.size())
                                     ? &controller->states[static_cast<std::size_t>(_state)].name
                                     : nullptr;
    // Any-state transitions are tried before those of the current state, each group in the
    // controller's order.
    for (const bool anyState : {true, false}) {
        for (const AnimatorStateTransition& transition : controller->transitions) {
            if (transition.fromAnyState != anyState) {
                continue;
            }
            if (!anyState && (!current || transition.from != *current)) {
                continue;
            }
            const int target = controller->FindState(transition.to);
            // Without canTransitionToSelf, an any-state transition whose condition stays true
            // would restart its own target on each Advance.
            if (target < 0 || (anyState && target == _state && !transition.canTransitionToSelf)) {
                continue;
            }
            if (!Holds(transition)) {
                continue;
            }
            // Consumed only once the transition is certain. Clearing triggers while testing would
            // lose them to a transition that then fails on another condition.
            Consume(transition);
            Enter(target, 0.0f);
            return true;
        }
    }
    return false;
}

bool Animator::Holds(const AnimatorStateTransition& transition) const {
    // A transition with neither a condition nor an exit time would otherwise hold at once, since
    // all_of is true for an empty list.
    if (transition.conditions.empty() && !transition.hasExitTime) {
        return false;
    }
    if (transition.hasExitTime) {
        const AnimatorStateInfo info = GetCurrentAnimatorStateInfo(0);
        // The small tolerance absorbs rounding, so a clip that ends at 0.9999999 still meets an
        // exit time of 1. normalizedTime includes finished loops, so an exit time of 2 on a
        // looping clip waits for two passes.
        if (_state < 0 || info.normalizedTime + 1e-6f < transition.exitTime) {
            return false;
        }
    }
    return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [this](const AnimatorCondition& condition) { return Holds(condition); });
}

bool Animator::Holds(const AnimatorCondition& condition) const {
    const int id = StringToHash(condition.parameter);
    const auto found = std::find_if(_values.begin(), _values.end(), [id](const Value& v) { return v.hash == id; });
    // An unknown parameter makes the condition false without a warning, since this runs on each
    // Advance.
    if (found == _values.end()) {
        return false;
    }
    const Value& value = *found;
    if (IsBoolean(value.type)) {
        switch (condition.mode) {
        case AnimatorConditionMode::If: return value.b;
        case AnimatorConditionMode::IfNot: return !value.b;
        default: return false;
        }
    }
    // Int values are compared as floats because threshold is one.
    const float number = value.type == Type::Int ? static_cast<float>(value.i) : value.f;
    switch (condition.mode) {
    case AnimatorConditionMode::Greater: return number > condition.threshold;
    case AnimatorConditionMode::Less: return number < condition.threshold;
    case AnimatorConditionMode::Equals: return number == condition.threshold;
    case AnimatorConditionMode::NotEqual: return number != condition.threshold;
    default: return false;
    }
}

void Animator::Consume(const AnimatorStateTransition& transition) {
    for (const AnimatorCondition& condition : transition.conditions) {
        const int id = StringToHash(condition.parameter);
        for (Value& value : _values) {
            // Only triggers are reset; a Bool tested by the same transition keeps its value.
            if (value.hash == id && value.type == Type::Trigger) {
                value.b = false;
            }
        }
    }
}

// Fires the events between from and to, excluding from itself unless includeFrom is set. The
// excluded start keeps an event that lay exactly on the last step's end from firing again. Both
// times are unwrapped: on a looping 1 second clip, a step from 0.9 to 1.3 covers loops 0 and 1, so
// an event at 0.25 is due at 1.25.
void Animator::FireEvents(float from, float to, bool includeFrom) {
    const AnimatorController* controller = _controller.TryGet();
    if (!controller) {
        return;
    }
    const AnimationClip& clip = controller->states[static_cast<std::size_t>(_state)].clip;
    if (clip.events.empty()) {
        return;
    }
    // clamp below requires its upper bound not to be less than its lower one, so a negative length
    // is raised to 0.
    const float length = std::max(clip.length, 0.0f);
    int first = 0;
    int last = 0;
    if (clip.loop && length > 0.0f) {
        // Capped before the conversion, because casting a float that doesn't fit into an int is
        // undefined. A clip that doesn't loop keeps first and last at 0, so its events are passed
        // only once.
        last = static_cast<int>(std::min(std::floor(to / length), 1e9f));
        first = std::max(static_cast<int>(std::floor(from / length)), last - kMaxLoopsPerAdvance);
    }
    // Copies of the due events: a receiver may change the controller or the animator.
    std::vector<std::pair<float, AnimationEvent>> due;
    for (int loop = first; loop <= last; ++loop) {
        for (const AnimationEvent& animationEvent : clip.events) {
            // Event times outside the clip are pulled to its start or end, so an event at 3
            // seconds in a 1 second clip fires at the end.
            const float at = static_cast<float>(loop) * length + std::clamp(animationEvent.time, 0.0f, length);
            if ((includeFrom ? at >= from : at > from) && at <= to) {
                due.emplace_back(at, animationEvent);
            }
        }
    }
    // Events may be authored out of time order. The stable sort keeps ties in loop order, then
    // authored order, so an event at the end of one loop comes before one at the start of the
    // next.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const std::uint64_t play = _play;
    for (const auto& [at, animationEvent] : due) {
        Dispatch(animationEvent);
        // The remaining events belong to the play that was just replaced, so they are dropped.
        if (_play != play) {
            return; // the receiver started another play
        }
    }
}

void Animator::WrapLoop() {
    const AnimatorController* controller = _controller.TryGet();
    if (!controller || _state < 0) {
        return;
    }
    const AnimationClip& clip = controller->states[static_cast<std::size_t>(_state)].clip;
    // A clip that doesn't loop is left running past its end, so its normalized time goes on
    // growing beyond 1.
    if (!clip.loop || clip.length <= 0.0f || _time < clip.length) {
        return;
    }
    // Kept inside one loop so a long-running state keeps its precision.
    const float loops = std::floor(_time / clip.length);
    // With a 1 second clip, _time 2.5 becomes 0.5 and _loops grows by 2, so the normalized time
    // stays the same.
    _time -= loops * clip.length;
    _loops += static_cast<std::int64_t>(loops);
}

void Animator::Dispatch(const AnimationEvent& animationEvent) {
    const std::vector<IAnimationEventReceiver*> receivers = GetComponents<IAnimationEventReceiver>();
    if (receivers.empty()) {
        Log::Warning(Describe() + ": animation event '" + animationEvent.functionName + "' has no receiver.");
        return;
    }
    for (IAnimationEventReceiver* receiver : receivers) {
        // Caught per receiver, so one that throws is logged and the others still get the event. It
        // also keeps Advance from being cut off before WrapLoop.
        try {
            receiver->OnAnimationEvent(animationEvent);
        } catch (...) {
            Log::Error(DescribeException(std::current_exception()));
        }
    }
}

} // namespace Engine
