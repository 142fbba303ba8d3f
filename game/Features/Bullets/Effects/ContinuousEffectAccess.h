#pragma once
// What projectiles read from a continuous effect beyond its id and duration: the shot-number
// rule and the visual shown on a bullet. Read through these helpers so that effect records
// without those fields (older content classes) count as "every shot" and "no visual".
#include "Features/Bots/Bullets/Effects/DamageContinuousEffect.h"
#include "Features/Bullets/Effects/AEffect.h"
#include "engine/Assets/PrefabRef.h"
#include "engine/Objects/GameObject.h"

#include <memory>
#include <type_traits>

namespace Features::Bots::Bullets::Effects::ContinuousEffectAccess {

template <typename Effect = DamageContinuousEffect> bool AppliesToShot(const Effect& effect, int shotNumber) {
    if constexpr (std::is_base_of_v<AEffect, Effect>) {
        return effect.AppliesToShot(shotNumber);
    } else {
        (void)effect;
        (void)shotNumber;
        return true;
    }
}

/// The template shown on a bullet that carries the effect; unset when there is none.
template <typename Effect = DamageContinuousEffect>
Engine::PrefabRef<Engine::GameObject> VisualOnBullet(const Effect& effect) {
    if constexpr (requires { effect.VisualEffectOnBulletPrefab(); }) {
        return effect.VisualEffectOnBulletPrefab();
    } else {
        (void)effect;
        return {};
    }
}

/// `effect` as a continuous effect, or nullptr when it is of another kind.
template <typename Effect = DamageContinuousEffect>
std::shared_ptr<const Effect> AsContinuous(const EffectPtr& effect) {
    if constexpr (std::is_base_of_v<AEffect, Effect>) {
        return std::dynamic_pointer_cast<const Effect>(effect);
    } else {
        (void)effect;
        return nullptr;
    }
}

} // namespace Features::Bots::Bullets::Effects::ContinuousEffectAccess
