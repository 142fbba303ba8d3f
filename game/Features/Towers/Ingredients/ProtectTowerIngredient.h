#pragma once
// An ingredient that also spawns groups of damagers circling its tower. The damagers are
// children of the tower's ingredient container (not of the ingredient), so they follow the
// container; the ingredient destroys them when it goes, so a replacement or upgrade leaves none
// of the old level's behind and the new level starts from a fresh random angle.
#include "Features/Towers/Ingredients/ATowerIngredient.h"
#include "Features/Towers/Ingredients/ProtectTowerIngredientSettings.h"
#include "Features/Towers/Ingredients/RotatingDamager.h"
#include "engine/Assets/FieldList.h"
#include "engine/Objects/Ref.h"

#include <vector>

namespace Features::Towers::Ingredients {

class ProtectTowerIngredient final : public ATowerIngredient {
  public:
    /// One group per settings entry, in order, when the tower and its ingredient container are
    /// live.
    void CreateRotatingDamagers();
    /// `DamagerCount` damagers evenly spaced on the circle of `OrbitRadius` around the tower's
    /// ingredient container, from a random start angle. Nothing without a live template or
    /// with a count below 1.
    void CreateRotatingDamagerGroup(const ProtectTowerIngredientSettings& settings);

    const std::vector<ProtectTowerIngredientSettings>& Settings() const { return _settings; }
    /// Every damager created, in creation order (entries may have been destroyed since).
    const std::vector<Engine::Ref<RotatingDamager>>& RotatingDamagers() const { return _rotatingDamagers; }

    void SetSettings(std::vector<ProtectTowerIngredientSettings> settings) { _settings = std::move(settings); }

    void OnDestroy() override;

    static void Describe(Engine::FieldList<ProtectTowerIngredient>& fields) {
        fields.Inherit<ATowerIngredient>().Field("_settings", &ProtectTowerIngredient::_settings);
    }

  protected:
    void OnIngredientSpawned() override { CreateRotatingDamagers(); }

  private:
    std::vector<ProtectTowerIngredientSettings> _settings;
    std::vector<Engine::Ref<RotatingDamager>> _rotatingDamagers;
};

} // namespace Features::Towers::Ingredients
