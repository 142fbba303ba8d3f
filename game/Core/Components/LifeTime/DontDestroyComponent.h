/*
 * Marks its object in Awake to outlive scene loads and has no other behaviour.
 */
#pragma once
#include "engine/Assets/FieldList.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/GameObject.h"
#include "engine/Scenes/SceneManager.h"

namespace Core::Components::LifeTime {

/// Keeps its object across scene loads.
class DontDestroyComponent final : public Engine::Behaviour {
  public:
    void Awake() override { Engine::SceneManager::DontDestroyOnLoad(gameObject()); }

    // Lists nothing because the class has no data members of its own.
    static void Describe(Engine::FieldList<DontDestroyComponent>&) {}
};

} // namespace Core::Components::LifeTime
