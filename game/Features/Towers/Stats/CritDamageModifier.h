/*
 * Ties a crit chance and multiplier to a text that names their origin, and shares the result
 * through pointers to const, so holders of a list cannot change an entry. The conversion declared
 * in CritDamageData is defined here because its return type is only forward-declared there and is
 * complete only now.
 */
#pragma once
#include "Features/Towers/Stats/CritDamageData.h"
#include "engine/Assets/FieldList.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Features::Towers::Stats {

/// One authored critical-damage modifier of an ingredient, shared like TowerStatModifier.
class CritDamageModifier {
  public:
    CritDamageModifier() = default;
    CritDamageModifier(std::string source, CritDamageData critDamageData)
        : _source(std::move(source)), _critDamageData(critDamageData) {}

    /// Where it comes from; the calculation never reads it.
    const std::string& Source() const { return _source; }
    const CritDamageData& Data() const { return _critDamageData; }

    static void Describe(Engine::FieldList<CritDamageModifier>& fields) {
        fields.Field("_source", &CritDamageModifier::_source)
            .Field("_critDamageData", &CritDamageModifier::_critDamageData);
    }

  private:
    std::string _source;
    CritDamageData _critDamageData;
};

// Has to stay inline: the body sits in a header, and several source files may include it.
inline CritDamageModifier CritDamageData::ToCritDamageModifier(std::string source) const {
    return CritDamageModifier(std::move(source), *this);
}

using CritDamageModifierPtr = std::shared_ptr<const CritDamageModifier>;
using CritDamageModifierList = std::vector<CritDamageModifierPtr>;

} // namespace Features::Towers::Stats
