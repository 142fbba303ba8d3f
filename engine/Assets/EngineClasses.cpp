#include "engine/Assets/EngineClasses.h"

#include "engine/Assets/ClassRegistry.h"
#include "engine/Animation/AnimationClasses.h"
#include "engine/Physics/PhysicsClasses.h"
#include "engine/Rendering/RenderingClasses.h"
#include "engine/UI/UIClasses.h"

namespace Engine {

void RegisterEngineClasses() {
    // Each facility that has authored components registers them through its own function.
    RegisterPhysicsClasses();
    RegisterRenderingClasses();
    RegisterUIClasses();
    RegisterAnimationClasses();
}

} // namespace Engine
