/*
 * Maps animation content between JSON, live objects and copies. The Describe methods tie JSON keys
 * to members. Feedbacks are polymorphic, so a registry filled by RegisterAnimationClasses links
 * each kind's name and C++ type to a factory and a field list. ReadValue looks kinds up by name to
 * build a feedback list from JSON, and CloneValue looks them up by type to copy one, so a kind has
 * to be registered before a list naming it is read. AnimatorController::OnLoaded then checks the
 * names that states, transitions and conditions use to refer to each other.
 */
#include "engine/Animation/AnimationClasses.h"

#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorController.h"
#include "engine/Animation/Feedbacks/AnimatorParameterFeedback.h"
#include "engine/Animation/Feedbacks/ColorFeedback.h"
#include "engine/Animation/Feedbacks/DestroyFeedback.h"
#include "engine/Animation/Feedbacks/FeedbackPlayer.h"
#include "engine/Animation/Feedbacks/FlickerFeedback.h"
#include "engine/Animation/Feedbacks/ParticlesFeedback.h"
#include "engine/Animation/Feedbacks/PositionFeedback.h"
#include "engine/Animation/Feedbacks/RotationFeedback.h"
#include "engine/Animation/Feedbacks/ScaleFeedback.h"
#include "engine/Animation/Feedbacks/SetActiveFeedback.h"
#include "engine/Animation/Feedbacks/SoundFeedback.h"
#include "engine/Assets/ClassRegistry.h"
#include "engine/Platform/Errors.h"
#include "engine/Rendering/RenderingClasses.h"

#include <deque>
#include <unordered_map>

namespace Engine {

using Json = nlohmann::json;

// --- feedback kinds --------------------------------------------------------------------------------

namespace {

// Owns the registered kinds and indexes them by name and by type. Both maps point into the deque,
// which keeps its elements in place when emplace_back grows it; a vector would move them and leave
// the pointers dangling. Entries are added but not removed, so a found pointer stays valid until
// the registry itself is destroyed.
struct FeedbackKinds {
    std::deque<Detail::FeedbackKind> kinds;
    std::unordered_map<std::string, const Detail::FeedbackKind*> byName;
    std::unordered_map<std::type_index, const Detail::FeedbackKind*> byType;
};

FeedbackKinds& Kinds() {
    // Built on the first call, so a kind can be registered during static initialization of another
    // source file without depending on the order in which files are initialized.
    static FeedbackKinds kinds;
    return kinds;
}

// Joins the names in registration order, such as "PositionFeedback, ScaleFeedback", for the error
// about an unknown type. An empty registry gives an empty string.
std::string KindNames() {
    std::string names;
    for (const Detail::FeedbackKind& kind : Kinds().kinds) {
        names += (names.empty() ? "" : ", ") + kind.name;
    }
    return names;
}

// Builds one feedback from its JSON entry: resolve the kind, create a default object, then fill
// its fields. The code after each Fail call counts on Fail not returning; otherwise an unknown
// name would reach kind->create() with a null kind.
std::unique_ptr<Feedback> ReadFeedback(ReadContext& context, const Json& entry) {
    if (!entry.is_object()) {
        context.Fail(std::string("expected a feedback {\"type\": ..., \"fields\": {...}}, got ") + entry.type_name());
    }
    const auto type = entry.find("type");
    if (type == entry.end()) {
        context.Fail("a feedback needs \"type\": the name of its kind");
    }
    // Resolved before the keys are walked, because the object must exist before "fields" can be
    // read into it. The default nlohmann object iterates its keys in sorted order, so "fields"
    // comes up ahead of "type" however the file is written.
    const Detail::FeedbackKind* kind = nullptr;
    {
        FieldScope scope(context, "type");
        const std::string name = Detail::ReadString(context, *type);
        kind = Detail::FindFeedbackKind(name);
        if (!kind) {
            context.Fail("unknown feedback type '" + name + "'; known types: " + KindNames());
        }
    }
    // "fields" may be left out; the feedback then keeps the values its constructor gave it.
    std::unique_ptr<Feedback> feedback = kind->create();
    for (const auto& [key, item] : entry.items()) {
        FieldScope scope(context, key);
        if (key == "fields") {
            // The field list works on an untyped pointer, so self must first turn the Feedback
            // into a pointer to the exact kind. Passing the address of the base object directly
            // would be wrong for a kind whose Feedback part doesn't sit at its start.
            Detail::ReadFieldsInto(context, item, kind->self(*feedback), *kind->fields);
        } else if (key != "type") {
            // Unknown keys are an error rather than ignored, so a misspelled "feilds" is reported
            // instead of silently leaving the defaults in place.
            context.Fail("unknown key; known keys: type, fields");
        }
    }
    return feedback;
}

/// A fresh feedback of the same kind with the authored fields copied, as a template would
/// give; a kind without a registration is copied whole by its own Clone.
std::unique_ptr<Feedback> CopyFeedback(const Feedback& original, CloneContext& context) {
    // typeid on the reference gives the dynamic type, and the lookup needs an exact match. A class
    // derived from a registered kind but not registered itself is therefore not found as its base,
    // and goes through Clone with its own type intact.
    const Detail::FeedbackKind* kind = Detail::FindFeedbackKind(std::type_index(typeid(original)));
    if (!kind) {
        std::unique_ptr<Feedback> copy = original.Clone();
        // Clone is given no context, so references into the copied tree are redirected in this
        // separate step.
        copy->RemapReferences(context);
        return copy;
    }
    std::unique_ptr<Feedback> copy = kind->create();
    // Starts from a newly created object, so only listed fields carry over and anything else keeps
    // its constructed value. The cast is there because self takes a mutable reference; the
    // original is passed as the source.
    Detail::CloneFieldsInto(kind->self(const_cast<Feedback&>(original)), kind->self(*copy), *kind->fields, context);
    return copy;
}

} // namespace

// Adds a kind, or does nothing when the same name and type are already paired. Both lookups must
// lead to the same entry for that early return, which is what lets RegisterAnimationClasses run
// twice. If "ScaleFeedback" is registered and another type asks for that name, the name check
// throws; if the ScaleFeedback type comes back as "Grow", the type check throws. The registry is
// unchanged in both cases.
void Detail::AddFeedbackKind(FeedbackKind kind) {
    FeedbackKinds& registry = Kinds();
    const auto named = registry.byName.find(kind.name);
    const auto typed = registry.byType.find(kind.type);
    if (named != registry.byName.end() && typed != registry.byType.end() && named->second == typed->second) {
        return;
    }
    if (named != registry.byName.end()) {
        throw InvalidOperationError("The feedback type name '" + kind.name + "' is taken by another kind.");
    }
    if (typed != registry.byType.end()) {
        throw InvalidOperationError("The feedback kind '" + kind.name + "' is already registered as '" +
                                    typed->second->name + "'.");
    }
    // kind is moved from here, so the maps are filled from the stored entry, whose address is also
    // what they keep.
    const FeedbackKind& added = registry.kinds.emplace_back(std::move(kind));
    registry.byName.emplace(added.name, &added);
    registry.byType.emplace(added.type, &added);
}

// Returns null for an unknown name; ReadFeedback turns that into an error listing the known names.
const Detail::FeedbackKind* Detail::FindFeedbackKind(const std::string& name) {
    const auto found = Kinds().byName.find(name);
    return found == Kinds().byName.end() ? nullptr : found->second;
}

// Returns null for a type that was not registered; CopyFeedback takes that as the signal to use
// Clone.
const Detail::FeedbackKind* Detail::FindFeedbackKind(std::type_index type) {
    const auto found = Kinds().byType.find(type);
    return found == Kinds().byType.end() ? nullptr : found->second;
}

// Replaces the whole list rather than appending to it. Entries are collected in a local vector, so
// an exception in a later entry frees those already built and leaves out as it was. The index
// scope places an error at its entry.
void ReadValue(ReadContext& context, const Json& value, std::vector<std::unique_ptr<Feedback>>& out) {
    Detail::ExpectArray(context, value);
    std::vector<std::unique_ptr<Feedback>> feedbacks;
    feedbacks.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        FieldScope scope(context, i);
        feedbacks.push_back(ReadFeedback(context, value[i]));
    }
    out = std::move(feedbacks);
}

// Copies in playing order and skips null entries, so the copy can be shorter: {A, null, B} becomes
// two feedbacks. The target is replaced only once all copies exist.
void CloneValue(const std::vector<std::unique_ptr<Feedback>>& from, std::vector<std::unique_ptr<Feedback>>& to,
                CloneContext& context) {
    std::vector<std::unique_ptr<Feedback>> copies;
    copies.reserve(from.size());
    for (const auto& original : from) {
        if (original) {
            copies.push_back(CopyFeedback(*original, context));
        }
    }
    to = std::move(copies);
}

// The JSON form picks the kind of endpoint: [1, 2, 3] gives a fixed point, {"object":
// "Coin/Wallet"} gives a transform, and null gives a default endpoint. Other forms, such as a
// number or a string, fail.
void ReadValue(ReadContext& context, const Json& value, PositionEndpoint& out) {
    if (value.is_null()) {
        out = PositionEndpoint();
    } else if (value.is_array()) {
        out = PositionEndpoint::At(Detail::ReadVector3(context, value));
    } else if (value.is_object()) {
        // While a file is only checked the reference resolves to nothing: the kind still says
        // that the end is a transform.
        PositionEndpoint endpoint;
        endpoint.kind = PositionEndpoint::Kind::Transform;
        Detail::ReadRef(context, value, endpoint.transform);
        out = endpoint;
    } else {
        context.Fail(std::string("expected a point [x, y, z], a transform {\"object\": \"Root/Child\"} or null, got ") +
                     value.type_name());
    }
}

void PositionEndpoint::Describe(FieldList<PositionEndpoint>& fields) {
    // These keys name the members themselves, unlike the shorter array, object or null form
    // accepted by ReadValue above.
    fields.Field("kind", &PositionEndpoint::kind)
        .Field("transform", &PositionEndpoint::transform)
        .Field("point", &PositionEndpoint::point);
}

// --- feedbacks -------------------------------------------------------------------------------------

void FeedbackTiming::Describe(FieldList<FeedbackTiming>& fields) {
    // In this and the following lists the string is the key used in content and the member pointer
    // is where the value lives. A member can be renamed freely, but changing a string breaks the
    // files that use it.
    fields.Field("initialDelay", &FeedbackTiming::initialDelay)
        .Field("duration", &FeedbackTiming::duration)
        .Field("cooldown", &FeedbackTiming::cooldown)
        .Field("numberOfRepeats", &FeedbackTiming::numberOfRepeats)
        .Field("delayBetweenRepeats", &FeedbackTiming::delayBetweenRepeats);
}

void FeedbackCurve::Describe(FieldList<FeedbackCurve>& fields) {
    // Nested inside other feedbacks under their "curve" key, as in "curve": {"ease": "OutBack"}.
    fields.Field("ease", &FeedbackCurve::ease).Field("curve", &FeedbackCurve::curve);
}

void Feedback::Describe(FieldList<Feedback>& fields) {
    // The fields shared by the feedback kinds below, which pull them in through
    // Inherit<Feedback>(). A field added here becomes available in all of them.
    fields.Field("label", &Feedback::label).Field("active", &Feedback::active).Field("timing", &Feedback::timing);
}

void PositionFeedback::Describe(FieldList<PositionFeedback>& fields) {
    // Inherit comes first so that label, active and timing precede the kind's own fields. Without
    // it those three could not be authored for this kind, nor would CloneFieldsInto carry them
    // into a copy.
    fields.Inherit<Feedback>()
        .Field("target", &PositionFeedback::target)
        .Field("space", &PositionFeedback::space)
        .Field("relative", &PositionFeedback::relative)
        .Field("curve", &PositionFeedback::curve)
        .Field("start", &PositionFeedback::start)
        .Field("destination", &PositionFeedback::destination);
}

void ScaleFeedback::Describe(FieldList<ScaleFeedback>& fields) {
    fields.Inherit<Feedback>()
        .Field("target", &ScaleFeedback::target)
        .Field("mode", &ScaleFeedback::mode)
        .Field("start", &ScaleFeedback::start)
        .Field("destination", &ScaleFeedback::destination)
        .Field("curve", &ScaleFeedback::curve)
        .Field("remapZero", &ScaleFeedback::remapZero)
        .Field("remapOne", &ScaleFeedback::remapOne);
}

void RotationFeedback::Describe(FieldList<RotationFeedback>& fields) {
    // Both destinationEuler and the axis with its remap values are listed whatever mode says;
    // nothing here ties a field to a mode.
    fields.Inherit<Feedback>()
        .Field("target", &RotationFeedback::target)
        .Field("mode", &RotationFeedback::mode)
        .Field("local", &RotationFeedback::local)
        .Field("destinationEuler", &RotationFeedback::destinationEuler)
        .Field("axis", &RotationFeedback::axis)
        .Field("curve", &RotationFeedback::curve)
        .Field("remapZero", &RotationFeedback::remapZero)
        .Field("remapOne", &RotationFeedback::remapOne);
}

void ColorFeedback::Describe(FieldList<ColorFeedback>& fields) {
    fields.Inherit<Feedback>()
        .Field("target", &ColorFeedback::target)
        .Field("mode", &ColorFeedback::mode)
        .Field("startColor", &ColorFeedback::startColor)
        .Field("destinationColor", &ColorFeedback::destinationColor)
        .Field("startAlpha", &ColorFeedback::startAlpha)
        .Field("destinationAlpha", &ColorFeedback::destinationAlpha)
        .Field("curve", &ColorFeedback::curve);
}

void ParticlesFeedback::Describe(FieldList<ParticlesFeedback>& fields) {
    fields.Inherit<Feedback>()
        .Field("particles", &ParticlesFeedback::particles)
        .Field("action", &ParticlesFeedback::action)
        .Field("emitCount", &ParticlesFeedback::emitCount)
        .Field("moveToPlayPosition", &ParticlesFeedback::moveToPlayPosition)
        .Field("stopWithPlayer", &ParticlesFeedback::stopWithPlayer);
}

void AnimatorParameterFeedback::Describe(FieldList<AnimatorParameterFeedback>& fields) {
    // The three value fields stand side by side with kind, and the list doesn't check that the one
    // filled in is the one kind refers to.
    fields.Inherit<Feedback>()
        .Field("animator", &AnimatorParameterFeedback::animator)
        .Field("parameter", &AnimatorParameterFeedback::parameter)
        .Field("kind", &AnimatorParameterFeedback::kind)
        .Field("boolValue", &AnimatorParameterFeedback::boolValue)
        .Field("intValue", &AnimatorParameterFeedback::intValue)
        .Field("floatValue", &AnimatorParameterFeedback::floatValue);
}

void SetActiveFeedback::Describe(FieldList<SetActiveFeedback>& fields) {
    fields.Inherit<Feedback>()
        .Field("target", &SetActiveFeedback::target)
        .Field("atBegin", &SetActiveFeedback::atBegin)
        .Field("atEnd", &SetActiveFeedback::atEnd);
}

void DestroyFeedback::Describe(FieldList<DestroyFeedback>& fields) {
    fields.Inherit<Feedback>().Field("target", &DestroyFeedback::target);
}

void FlickerFeedback::Describe(FieldList<FlickerFeedback>& fields) {
    fields.Inherit<Feedback>()
        .Field("target", &FlickerFeedback::target)
        .Field("mode", &FlickerFeedback::mode)
        .Field("flickerColor", &FlickerFeedback::flickerColor)
        .Field("period", &FlickerFeedback::period);
}

void SoundFeedback::Describe(FieldList<SoundFeedback>& fields) {
    fields.Inherit<Feedback>()
        .Field("clip", &SoundFeedback::clip)
        .Field("volume", &SoundFeedback::volume)
        .Field("pitch", &SoundFeedback::pitch);
}

void FeedbackPlayer::Describe(FieldList<FeedbackPlayer>& fields) {
    // The key "feedbacks" leads to the _feedbacks member. Its elements are owning pointers to a
    // base class, which a plain field list can't create, so this field depends on the ReadValue
    // and CloneValue overloads for feedback vectors above.
    fields.Field("timeMode", &FeedbackPlayer::timeMode)
        .Field("canPlayWhilePlaying", &FeedbackPlayer::canPlayWhilePlaying)
        .Field("playOnStart", &FeedbackPlayer::playOnStart)
        .Field("feedbacks", &FeedbackPlayer::_feedbacks);
}

// --- animator ----------------------------------------------------------------------------------------

void AnimationEvent::Describe(FieldList<AnimationEvent>& fields) {
    fields.Field("time", &AnimationEvent::time)
        .Field("functionName", &AnimationEvent::functionName)
        .Field("stringParameter", &AnimationEvent::stringParameter)
        .Field("intParameter", &AnimationEvent::intParameter)
        .Field("floatParameter", &AnimationEvent::floatParameter);
}

void AnimationClip::Describe(FieldList<AnimationClip>& fields) {
    // Each entry of "events" is a record with its own list, AnimationEvent::Describe. Entries need
    // not be in time order, since Animator::FireEvents sorts the ones that are due.
    fields.Field("name", &AnimationClip::name)
        .Field("length", &AnimationClip::length)
        .Field("loop", &AnimationClip::loop)
        .Field("events", &AnimationClip::events);
}

void AnimatorControllerParameter::Describe(FieldList<AnimatorControllerParameter>& fields) {
    // A parameter carries all three defaults and Animator::Bind copies all three. The type decides
    // which one is then read: a Float uses defaultFloat, a Bool or Trigger uses defaultBool.
    fields.Field("name", &AnimatorControllerParameter::name)
        .Field("type", &AnimatorControllerParameter::type)
        .Field("defaultFloat", &AnimatorControllerParameter::defaultFloat)
        .Field("defaultInt", &AnimatorControllerParameter::defaultInt)
        .Field("defaultBool", &AnimatorControllerParameter::defaultBool);
}

void AnimatorState::Describe(FieldList<AnimatorState>& fields) {
    // The clip is written inline as a record of the state, not as a reference to an asset. speed
    // multiplies the animator's own speed in Animator::Advance.
    fields.Field("name", &AnimatorState::name)
        .Field("clip", &AnimatorState::clip)
        .Field("speed", &AnimatorState::speed);
}

void AnimatorCondition::Describe(FieldList<AnimatorCondition>& fields) {
    // threshold matters only to the numeric modes; Animator::Holds doesn't look at it for a Bool
    // or Trigger.
    fields.Field("mode", &AnimatorCondition::mode)
        .Field("parameter", &AnimatorCondition::parameter)
        .Field("threshold", &AnimatorCondition::threshold);
}

void AnimatorStateTransition::Describe(FieldList<AnimatorStateTransition>& fields) {
    // With fromAnyState set, "from" is neither checked by OnLoaded nor compared by
    // Animator::TakeTransition. canTransitionToSelf is consulted only for such any-state
    // transitions.
    fields.Field("from", &AnimatorStateTransition::from)
        .Field("fromAnyState", &AnimatorStateTransition::fromAnyState)
        .Field("to", &AnimatorStateTransition::to)
        .Field("conditions", &AnimatorStateTransition::conditions)
        .Field("hasExitTime", &AnimatorStateTransition::hasExitTime)
        .Field("exitTime", &AnimatorStateTransition::exitTime)
        .Field("duration", &AnimatorStateTransition::duration)
        .Field("canTransitionToSelf", &AnimatorStateTransition::canTransitionToSelf);
}

void AnimatorController::Describe(FieldList<AnimatorController>& fields) {
    // The order of "transitions" is meaningful: among those of the same group, any-state or
    // ordinary, Animator::TakeTransition takes the first one that holds.
    fields.Field("parameters", &AnimatorController::parameters)
        .Field("states", &AnimatorController::states)
        .Field("transitions", &AnimatorController::transitions)
        .Field("defaultState", &AnimatorController::defaultState);
}

namespace {

using ParameterType = AnimatorControllerParameterType;

// Builds one step of a field path: Indexed("transitions", 2) gives "transitions[2]".
std::string Indexed(const char* list, std::size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

// If and IfNot go with Bool and Trigger, the other modes with Float and Int. Both sides are
// reduced to a flag and must agree: Greater on an Int compares false with false and fits, while If
// on a Float compares false with true and doesn't.
bool ModeFits(AnimatorConditionMode mode, ParameterType type) {
    const bool boolean = type == ParameterType::Bool || type == ParameterType::Trigger;
    const bool test = mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot;
    return boolean == test;
}

/// The name's position among the earlier names, or -1.
template <typename Item> int Earlier(const std::vector<Item>& items, std::size_t index) {
    // Looks only at lower positions, so the second of two equal names is the one reported. For
    // Idle, Run, Idle, index 2 gives 0, while indexes 0 and 1 give -1.
    for (std::size_t i = 0; i < index; ++i) {
        if (items[i].name == items[index].name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace

// Checks the controller's internal names and throws at the first problem. Uniqueness is checked
// before the references, since a lookup by name is only unambiguous once names are unique. A
// message reads like: field 'transitions[1].conditions[0].mode': this mode can't test the
// parameter 'Speed'.
void AnimatorController::OnLoaded() {
    // Always throws, so the checks below need no return after calling it.
    const auto fail = [this](const std::string& field, const std::string& problem) {
        throw ContentError("AnimatorController '" + name() + "': field '" + field + "': " + problem);
    };
    const auto findParameter = [this](const std::string& wanted) -> const AnimatorControllerParameter* {
        for (const AnimatorControllerParameter& parameter : parameters) {
            if (parameter.name == wanted) {
                return &parameter;
            }
        }
        return nullptr;
    };
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name.empty() || Earlier(parameters, i) >= 0) {
            fail(Indexed("parameters", i) + ".name", "each parameter needs a name of its own");
        }
    }
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name.empty() || Earlier(states, i) >= 0) {
            fail(Indexed("states", i) + ".name", "each state needs a name of its own");
        }
    }
    // An empty defaultState is accepted here; only a name that matches no state is rejected.
    if (!defaultState.empty() && FindState(defaultState) < 0) {
        fail("defaultState", "no state is named '" + defaultState + "'");
    }
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        const AnimatorStateTransition& transition = transitions[i];
        const std::string where = Indexed("transitions", i);
        // An any-state transition has no source to look up, so its "from" may be empty. Its "to"
        // is still required below.
        if (!transition.fromAnyState && FindState(transition.from) < 0) {
            fail(where + ".from", "no state is named '" + transition.from + "'");
        }
        if (FindState(transition.to) < 0) {
            fail(where + ".to", "no state is named '" + transition.to + "'");
        }
        for (std::size_t k = 0; k < transition.conditions.size(); ++k) {
            const AnimatorCondition& condition = transition.conditions[k];
            const AnimatorControllerParameter* parameter = findParameter(condition.parameter);
            // The existence check has to come first, because the mode check reads the parameter's
            // type.
            if (!parameter) {
                fail(where + "." + Indexed("conditions", k) + ".parameter",
                     "no parameter is named '" + condition.parameter + "'");
            } else if (!ModeFits(condition.mode, parameter->type)) {
                fail(where + "." + Indexed("conditions", k) + ".mode",
                     "this mode can't test the parameter '" + condition.parameter + "'");
            }
        }
    }
}

// Animator describes itself with a PropertyList instead of a FieldList, so its field table comes
// from PropertyFieldsOf. A specialization must be declared before the first use that would
// instantiate the general template, so keep it ahead of the registration below.
template <> const std::vector<FieldInfo>& FieldsOf<Animator>() {
    return PropertyFieldsOf<Animator>();
}

void Animator::Describe(PropertyList<Animator>& fields) {
    fields
        .Property<Ref<AnimatorController>>(
            "controller", [](const Animator& animator) { return Ref<AnimatorController>(animator._controller); },
            [](Animator& animator, const Ref<AnimatorController>& controller) {
                // Goes through the setter so that Bind runs. Writing _controller directly would
                // leave the parameter values and the current state belonging to the previous
                // controller. An empty reference arrives as null and clears the controller.
                animator.SetRuntimeAnimatorController(controller.TryGet());
            })
        .Field("speed", &Animator::_speed)
        .Field("updateMode", &Animator::_updateMode);
}

// --- registration --------------------------------------------------------------------------------

void RegisterAnimationClasses() {
    // The strings are the type names that content uses, so they must stay stable even if a class
    // is renamed.
    ClassRegistry::Register<Animator>("Animator");
    ClassRegistry::Register<AnimatorController>("AnimatorController");
    ClassRegistry::Register<FeedbackPlayer>("FeedbackPlayer");
    // The order of these calls is the order in which KindNames lists the kinds. A new kind needs
    // its own line here, or a call to RegisterFeedbackKind elsewhere, before a feedback list can
    // name it.
    RegisterFeedbackKind<PositionFeedback>("PositionFeedback");
    RegisterFeedbackKind<ScaleFeedback>("ScaleFeedback");
    RegisterFeedbackKind<RotationFeedback>("RotationFeedback");
    RegisterFeedbackKind<ColorFeedback>("ColorFeedback");
    RegisterFeedbackKind<ParticlesFeedback>("ParticlesFeedback");
    RegisterFeedbackKind<AnimatorParameterFeedback>("AnimatorParameterFeedback");
    RegisterFeedbackKind<SetActiveFeedback>("SetActiveFeedback");
    RegisterFeedbackKind<DestroyFeedback>("DestroyFeedback");
    RegisterFeedbackKind<FlickerFeedback>("FlickerFeedback");
    RegisterFeedbackKind<SoundFeedback>("SoundFeedback");
}

} // namespace Engine
