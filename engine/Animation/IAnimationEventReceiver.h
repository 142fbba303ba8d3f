#pragma once
#include "engine/Animation/AnimationEvent.h"

namespace Engine {

/// Implemented by behaviours that want the events of the clips played by the animator on their
/// own game object. Every such behaviour on that object gets each event.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& animationEvent) = 0;
};

} // namespace Engine
