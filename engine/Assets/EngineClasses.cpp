#include "engine/Assets/EngineClasses.h"

#include "engine/Assets/ClassRegistry.h"
#include "engine/Physics/PhysicsClasses.h"

namespace Engine {

void RegisterEngineClasses() {
    // Each facility that has authored components registers them through its own function.
    RegisterPhysicsClasses();
}

} // namespace Engine
