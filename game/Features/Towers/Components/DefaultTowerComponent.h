#pragma once
#include "Features/Towers/Components/ATowerComponent.h"
#include "engine/Assets/FieldList.h"

namespace Features::Towers::Components {

/// The tower component in use: every frame it asks its attack for a timed volley while the
/// tower's finder has a target.
class DefaultTowerComponent final : public ATowerComponent {
  public:
    void Update() override;

    static void Describe(Engine::FieldList<DefaultTowerComponent>& fields) { fields.Inherit<ATowerComponent>(); }
};

} // namespace Features::Towers::Components
