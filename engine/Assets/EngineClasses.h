#pragma once
namespace Engine {

/// Registers the engine's own content classes (components and settings) with ClassRegistry.
/// Idempotent; the asset database calls it before its first load. A facility whose component
/// is authored in content adds one line here: `ClassRegistry::Register<SphereCollider>("SphereCollider");`.
void RegisterEngineClasses();

} // namespace Engine
