#pragma once

namespace Engine {

/// Makes the physics components authorable in content (colliders and bodies).
void RegisterPhysicsClasses();

} // namespace Engine
