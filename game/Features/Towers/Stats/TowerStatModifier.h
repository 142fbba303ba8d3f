#pragma once
#include "Features/Towers/Stats/TowerStatModifierData.h"
#include "engine/Assets/FieldList.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Features::Towers::Stats {

/// One authored stat modifier of an ingredient. Towers share the ingredient's own objects
/// (never copies), so that removing an ingredient takes out exactly what it put in.
class TowerStatModifier {
  public:
    TowerStatModifier() = default;
    TowerStatModifier(std::string modifierStringId, TowerStatModifierData data, bool checkMainPointHealth = false,
                      float mainPointHealthPercentageBelowToApplyModifier = 1.0f)
        : _modifierStringId(std::move(modifierStringId)), _data(data), _checkMainPointHealth(checkMainPointHealth),
          _mainPointHealthPercentageBelowToApplyModifier(mainPointHealthPercentageBelowToApplyModifier) {}

    /// A name for designers; the calculation never reads it.
    const std::string& ModifierStringId() const { return _modifierStringId; }
    const TowerStatModifierData& Data() const { return _data; }
    /// Apply only while the main point's health fraction is at or below the threshold.
    bool CheckMainPointHealth() const { return _checkMainPointHealth; }
    /// Fraction of the main point's initial health (0..1).
    float MainPointHealthPercentageBelowToApplyModifier() const {
        return _mainPointHealthPercentageBelowToApplyModifier;
    }

    static void Describe(Engine::FieldList<TowerStatModifier>& fields) {
        fields.Field("_modifierStringId", &TowerStatModifier::_modifierStringId)
            .Field("_data", &TowerStatModifier::_data)
            .Field("_checkMainPointHealth", &TowerStatModifier::_checkMainPointHealth)
            .Field("_mainPointHealthPercentageBelowToApplyModifier",
                   &TowerStatModifier::_mainPointHealthPercentageBelowToApplyModifier);
    }

  private:
    std::string _modifierStringId;
    TowerStatModifierData _data;
    bool _checkMainPointHealth = false;
    float _mainPointHealthPercentageBelowToApplyModifier = 1.0f;
};

using TowerStatModifierPtr = std::shared_ptr<const TowerStatModifier>;
using TowerStatModifierList = std::vector<TowerStatModifierPtr>;

} // namespace Features::Towers::Stats
