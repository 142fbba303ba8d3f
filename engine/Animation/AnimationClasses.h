#pragma once
// The animation facility's content classes (Animator, FeedbackPlayer, the AnimatorController
// asset) and the feedback kinds that a feedback player's list names.
//
// A feedback list is an array in playing order; each entry names its kind and gives that
// kind's fields (its Feedback base's first: label, active, timing):
//
//     "feedbacks": [
//       {"type": "PositionFeedback",
//        "fields": {"timing": {"duration": 0.4}, "target": {"object": "Coin/Icon"},
//                   "destination": {"object": "Coin/Wallet"}, "curve": {"ease": "OutBack"}}},
//       {"type": "SoundFeedback", "fields": {"clip": "Coin"}}
//     ]
//
// An animator controller is a settings file; states, transitions and their parts are records:
//
//     {"type": "AnimatorController", "fields": {
//       "parameters": [{"name": "Attack", "type": "Trigger"}, {"name": "Speed", "type": "Float", "defaultFloat": 1}],
//       "states": [{"name": "Idle", "clip": {"name": "idle", "length": 1, "loop": true}},
//                  {"name": "Strike", "speed": 1, "clip": {"name": "strike", "length": 0.5,
//                   "events": [{"time": 0.25, "functionName": "OnHit", "stringParameter": "sword"}]}}],
//       "transitions": [{"from": "Idle", "to": "Strike", "conditions": [{"mode": "If", "parameter": "Attack"}]},
//                       {"from": "Strike", "to": "Idle", "hasExitTime": true, "exitTime": 1}],
//       "defaultState": "Idle"}}
//
// Feedbacks are plain objects owned by their player, not engine objects, so their kinds have a
// registry of their own here. A copy of a player (Instantiate of a live object) gets fresh
// feedbacks of the same kinds with the authored fields copied, references into the copied
// tree pointing into the copy; a kind that is not registered is copied by its Clone().
#include "engine/Animation/Feedbacks/Feedback.h"
#include "engine/Assets/FieldList.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Engine {

/// Registers Animator, FeedbackPlayer and AnimatorController with ClassRegistry, and every
/// feedback kind of the engine (PositionFeedback, ScaleFeedback, RotationFeedback,
/// ColorFeedback, ParticlesFeedback, AnimatorParameterFeedback, SetActiveFeedback,
/// DestroyFeedback, FlickerFeedback, SoundFeedback) under its class name. Idempotent.
void RegisterAnimationClasses();

namespace Detail {

struct FeedbackKind {
    std::string name;
    std::type_index type = typeid(void);
    std::unique_ptr<Feedback> (*create)() = nullptr;
    /// The feedback as the exact kind the field list was built for.
    void* (*self)(Feedback&) = nullptr;
    const std::vector<FieldInfo>* fields = nullptr;
};

void AddFeedbackKind(FeedbackKind kind);
const FeedbackKind* FindFeedbackKind(const std::string& name);
const FeedbackKind* FindFeedbackKind(std::type_index type);

} // namespace Detail

/// Makes the feedback kind T nameable in feedback lists. Registering a kind under its name
/// again is harmless; another kind under a taken name, or one kind under two names, throws
/// InvalidOperationError.
template <typename T> void RegisterFeedbackKind(const std::string& name) {
    static_assert(std::is_base_of_v<Feedback, T> && !std::is_abstract_v<T>, "a feedback kind is a concrete Feedback");
    Detail::FeedbackKind kind;
    kind.name = name;
    kind.type = std::type_index(typeid(T));
    kind.create = []() -> std::unique_ptr<Feedback> { return std::make_unique<T>(); };
    kind.self = [](Feedback& feedback) -> void* { return static_cast<T*>(&feedback); };
    kind.fields = &FieldsOf<T>();
    Detail::AddFeedbackKind(std::move(kind));
}

/// The reader and the copier of a feedback list, found by the field registry through
/// argument-dependent lookup.
void ReadValue(ReadContext& context, const nlohmann::json& value, std::vector<std::unique_ptr<Feedback>>& out);
void CloneValue(const std::vector<std::unique_ptr<Feedback>>& from, std::vector<std::unique_ptr<Feedback>>& to,
                CloneContext& context);

} // namespace Engine
