#include "Core/Components/CoreComponentClasses.h"

#include "Core/Components/Animations/Impl/AnimatorHelper.h"
#include "Core/Components/Collisions/CollisionHandle2DComponent.h"
#include "Core/Components/Collisions/CollisionHandleComponent.h"
#include "engine/Assets/ClassRegistry.h"

namespace Core::Components {

void RegisterCoreComponentClasses() {
    using Engine::ClassRegistry;
    ClassRegistry::Register<Animations::Impl::AnimatorHelper>("AnimatorHelper");
    ClassRegistry::Register<Collisions::CollisionHandleComponent>("CollisionHandleComponent");
    ClassRegistry::Register<Collisions::CollisionHandle2DComponent>("CollisionHandle2DComponent");
}

} // namespace Core::Components
