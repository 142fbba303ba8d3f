#pragma once
// A facility that takes part in the frame (physics, animation, drawing, scene loading).
// Systems are owned by the runtime, one per type, and stepped in the phases they ask for.
namespace Engine {

class Object;

enum class FramePhase {
    Input,           ///< start of the frame: input is sampled
    FixedStep,       ///< once per fixed step, after FixedUpdate: physics and contact messages
    AfterStart,      ///< after the frame's Start calls, before Update: post-start entry points
    Animate,         ///< after LateUpdate: animators, tweens, feedbacks, particles
    Draw,            ///< drawing
    SceneActivation, ///< last: completed scene loads are activated
};

class IEngineSystem {
public:
    virtual ~IEngineSystem() = default;
    /// Lower runs first within a phase; ties keep the order of creation.
    virtual int Priority() const { return 0; }
    virtual void Step(FramePhase phase) = 0;
    /// An object is about to be released (end of frame): drop every pointer to it.
    virtual void OnObjectReleased(Object& /*object*/) {}
    /// The runtime was reset: forget all state.
    virtual void OnReset() {}
};

} // namespace Engine
