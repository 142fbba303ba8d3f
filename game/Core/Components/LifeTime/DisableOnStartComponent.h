#pragma once
#include <string>
#include <vector>

#include "engine/Assets/FieldList.h"
#include "engine/Objects/Behaviour.h"

namespace Core::Components::LifeTime {

/// Keeps its object across scene loads and hides the active scene objects named in its lists:
/// the first list at creation, the second at start. Names that match nothing are skipped.
class DisableOnStartComponent final : public Engine::Behaviour {
  public:
    void Awake() override;
    void Start() override;

    void SetObjectsToDisable(std::vector<std::string> onAwake, std::vector<std::string> onStart);

    static void Describe(Engine::FieldList<DisableOnStartComponent>& fields) {
        fields.Field("_objectsToDisableOnAwake", &DisableOnStartComponent::_objectsToDisableOnAwake)
            .Field("_objectsToDisableOnStart", &DisableOnStartComponent::_objectsToDisableOnStart);
    }

  private:
    static void DisableObjects(const std::vector<std::string>& names);

    std::vector<std::string> _objectsToDisableOnAwake;
    std::vector<std::string> _objectsToDisableOnStart;
};

} // namespace Core::Components::LifeTime
