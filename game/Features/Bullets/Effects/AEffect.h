#pragma once
// The base of every authored hit effect (continuous, explosion, healing). Effects are shared,
// read-only configuration: one object sits in an ingredient's list, in the tower's stats, in
// every projectile that carries it and on every bot it was put on, so they travel as
// shared pointers to const and nothing changes them at run time.
#include "engine/Assets/FieldList.h"

#include <memory>
#include <vector>

namespace Features::Bullets::Effects {

class AEffect {
  public:
    virtual ~AEffect() = default;

    /// Authored as at least 1.
    int ShotNumberToUse() const { return _shotNumberToUse; }
    /// Whether the effect takes part in volley number `shotNumber` (the first volley is 1):
    /// every volley when ShotNumberToUse is below 2, else every multiple of it.
    bool AppliesToShot(int shotNumber) const { return _shotNumberToUse < 2 || shotNumber % _shotNumberToUse == 0; }

    void SetShotNumberToUse(int shotNumberToUse) { _shotNumberToUse = shotNumberToUse; }

    static void Describe(Engine::FieldList<AEffect>& fields) {
        fields.Field("_shotNumberToUse", &AEffect::_shotNumberToUse);
    }

  protected:
    AEffect() = default;
    AEffect(const AEffect&) = default;
    AEffect& operator=(const AEffect&) = default;

  private:
    int _shotNumberToUse = 1;
};

using EffectPtr = std::shared_ptr<const AEffect>;
using EffectList = std::vector<EffectPtr>;

/// The entries of `effects`, in order, that are present and take part in `shotNumber`.
template <typename Effect>
std::vector<std::shared_ptr<const Effect>> EffectsForShot(const std::vector<std::shared_ptr<const Effect>>& effects,
                                                          int shotNumber) {
    std::vector<std::shared_ptr<const Effect>> result;
    for (const auto& effect : effects) {
        if (effect && effect->AppliesToShot(shotNumber)) {
            result.push_back(effect);
        }
    }
    return result;
}

} // namespace Features::Bullets::Effects
