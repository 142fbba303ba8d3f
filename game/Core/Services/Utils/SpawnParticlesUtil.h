#pragma once
#include "engine/Assets/PrefabRef.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Objects/GameObject.h"
#include "engine/Rendering/ParticleSystem.h"

namespace Core::Services::Utils::SpawnParticlesUtil {

/// A copy of the template at the world position and rotation, drawn at the particle order;
/// neither started nor destroyed here. Nullptr (with a warning) for an absent template.
Engine::ParticleSystem* SpawnParticle(const Engine::PrefabRef<Engine::ParticleSystem>& particleSystemPrefab,
                                      Engine::Vector3 position, Engine::Quaternion rotation, Engine::Transform* parent = nullptr);
Engine::GameObject* SpawnObject(const Engine::PrefabRef<Engine::ParticleSystem>& particleSystemPrefab, Engine::Vector3 position,
                                Engine::Quaternion rotation, Engine::Transform* parent);
/// The particle order with depth offsets from the object down.
void SetSortingOrder(Engine::GameObject& gameObjectInstance);

} // namespace Core::Services::Utils::SpawnParticlesUtil
