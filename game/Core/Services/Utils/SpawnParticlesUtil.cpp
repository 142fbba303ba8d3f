/*
 * Instantiates a particle template and sets the copy's drawing order before handing it out.
 * SpawnParticle goes through SpawnObject and then looks up the particle system on the result, so
 * both share one template check and one ordering step, and both can return nullptr.
 */
#include "Core/Services/Utils/SpawnParticlesUtil.h"

#include "Core/Data/Constants.h"
#include "Core/Services/Utils/RenderOrderUtil.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Platform/Log.h"

namespace Core::Services::Utils::SpawnParticlesUtil {

Engine::GameObject* SpawnObject(const Engine::PrefabRef<Engine::ParticleSystem>& particleSystemPrefab, Engine::Vector3 position,
                                Engine::Quaternion rotation, Engine::Transform* parent) {
    if (!particleSystemPrefab) {
        Engine::Log::Warning("SpawnParticlesUtil: the particle template is missing");
        return nullptr;
    }
    Engine::ParticleSystem* copy = Engine::Instantiate(particleSystemPrefab, position, rotation, parent);
    // This exit is silent, unlike the one for a missing template, so callers must check the result
    // either way.
    if (!copy) {
        return nullptr;
    }
    SetSortingOrder(copy->gameObject());
    return &copy->gameObject();
}

Engine::ParticleSystem* SpawnParticle(const Engine::PrefabRef<Engine::ParticleSystem>& particleSystemPrefab, Engine::Vector3 position,
                                      Engine::Quaternion rotation, Engine::Transform* parent) {
    Engine::GameObject* object = SpawnObject(particleSystemPrefab, position, rotation, parent);
    return object ? object->GetComponent<Engine::ParticleSystem>() : nullptr;
}

void SetSortingOrder(Engine::GameObject& gameObjectInstance) {
    // Offset 0 puts the object itself exactly at the particle order.
    RenderOrderUtil::SetSortingOrderWithDepth(gameObjectInstance.transform(), Data::Constants::SortingOrder::Particles, 0);
}

} // namespace Core::Services::Utils::SpawnParticlesUtil
