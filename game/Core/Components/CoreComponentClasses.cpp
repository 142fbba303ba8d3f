/*
 * Ties core component classes to text names in the class registry, in one function without
 * branches or state of its own. The template argument picks the C++ type and the string gives the
 * name it is registered under. A new component that content should place by name needs its include
 * and its own line here.
 */
#include "Core/Components/CoreComponentClasses.h"

#include "Core/Components/Animations/Impl/AnimatorHelper.h"
#include "Core/Components/AnimatorTriggerOnTag.h"
#include "Core/Components/Cameras/CustomCameraBehabiour.h"
#include "Core/Components/Collisions/CollisionHandle2DComponent.h"
#include "Core/Components/Collisions/CollisionHandleComponent.h"
#include "Core/Components/LifeTime/DelayedObjectDisableComponent.h"
#include "Core/Components/LifeTime/DisableOnStartComponent.h"
#include "Core/Components/LifeTime/DontDestroyComponent.h"
#include "Core/Components/LifeTime/LifeTimeComponent.h"
#include "Core/Components/Rotation/KeepGlobalRotationComponent.h"
#include "Core/Components/Rotation/KeepRotationComponent.h"
#include "Core/Components/Rotation/TransformRotationComponent.h"
#include "Core/Services/TimeManagement/Impl/TimeScaleManagementService.h"
#include "Core/Services/Touch/Impl/TouchListenerService.h"
#include "engine/Assets/ClassRegistry.h"

namespace Core::Components {

void RegisterCoreComponentClasses() {
    using Engine::ClassRegistry;
    // The name is a literal, not derived from the type, so renaming the C++ class leaves it
    // unchanged; editing the literal changes the name that content has to use.
    ClassRegistry::Register<Animations::Impl::AnimatorHelper>("AnimatorHelper");
    ClassRegistry::Register<Collisions::CollisionHandleComponent>("CollisionHandleComponent");
    ClassRegistry::Register<Collisions::CollisionHandle2DComponent>("CollisionHandle2DComponent");
    ClassRegistry::Register<LifeTime::LifeTimeComponent>("LifeTimeComponent");
    ClassRegistry::Register<LifeTime::DelayedObjectDisableComponent>("DelayedObjectDisableComponent");
    ClassRegistry::Register<LifeTime::DisableOnStartComponent>("DisableOnStartComponent");
    ClassRegistry::Register<LifeTime::DontDestroyComponent>("DontDestroyComponent");
    ClassRegistry::Register<Rotation::KeepGlobalRotationComponent>("KeepGlobalRotationComponent");
    ClassRegistry::Register<Rotation::KeepRotationComponent>("KeepRotationComponent");
    ClassRegistry::Register<Rotation::TransformRotationComponent>("TransformRotationComponent");
    ClassRegistry::Register<AnimatorTriggerOnTag>("AnimatorTriggerOnTag");
    // The spelling "Behabiour" is the same in the class, its header path and this string, so
    // correcting one place alone makes them differ.
    ClassRegistry::Register<Cameras::CustomCameraBehabiour>("CustomCameraBehabiour");
    // The core services that scenes place as components.
    ClassRegistry::Register<Services::TimeManagement::Impl::TimeScaleManagementService>("TimeScaleManagementService");
    // The registered type is the class in the Impl namespace, while the name leaves the namespaces
    // out.
    ClassRegistry::Register<Services::Touch::Impl::TouchListenerService>("TouchListenerService");
}

} // namespace Core::Components
