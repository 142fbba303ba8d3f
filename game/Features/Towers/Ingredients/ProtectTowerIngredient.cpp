/*
 * Surrounds a tower with circling damagers and takes them away when the ingredient goes. The base
 * class's Initialize reaches CreateRotatingDamagers through the spawn hook, each settings entry
 * becomes one group, and every damager is remembered in a list that OnDestroy walks.
 */
#include "Features/Towers/Ingredients/ProtectTowerIngredient.h"

#include "Core/Utilities/CircularPlacement.h"
#include "Features/Towers/Components/Tower.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Math/Quaternion.h"
#include "engine/Objects/GameObject.h"

namespace Features::Towers::Ingredients {

void ProtectTowerIngredient::CreateRotatingDamagers() {
    if (!Tower()) {
        return;
    }
    for (const ProtectTowerIngredientSettings& settings : _settings) {
        CreateRotatingDamagerGroup(settings);
    }
}

void ProtectTowerIngredient::CreateRotatingDamagerGroup(const ProtectTowerIngredientSettings& settings) {
    const Components::Tower* tower = Tower().TryGet();
    Engine::Transform* container = tower ? tower->IngredientsContainer().TryGet() : nullptr;
    // Repeats the tower check because this method is public and can be called directly.
    if (!container || !settings.RotatingObjectPrefab() || settings.DamagerCount() < 1) {
        return;
    }
    // With a count of 4 the points lie 90 degrees apart.
    const auto points = Core::Utilities::CircularPlacement::GetRandomCircularPositions(
        container->position(), settings.DamagerCount(), settings.OrbitRadius(), settings.OrbitRadius(), 0.0f);
    for (const Engine::Vector3& point : points) {
        RotatingDamager* damager =
            Engine::Instantiate(settings.RotatingObjectPrefab(), point, Engine::Quaternion::identity(), container);
        // The container is both the orbit centre and the parent of the hit particles, so
        // destroying a damager does not take its particles along.
        damager->Initialize(container, settings.RotationSpeed(), settings.Damage(), tower->Team(),
                            settings.DamageContinuousEffects(), settings.IsClockwise(), container);
        _rotatingDamagers.emplace_back(damager);
    }
}

void ProtectTowerIngredient::OnDestroy() {
    for (const Engine::Ref<RotatingDamager>& damager : _rotatingDamagers) {
        // A damager may already be gone, for example together with the container, so dead
        // references are skipped.
        if (RotatingDamager* live = damager.TryGet()) {
            // Destroys the whole game object; removing just the component would leave the rest of
            // the damager in the scene.
            Engine::Object::Destroy(&live->gameObject());
        }
    }
    _rotatingDamagers.clear();
}

} // namespace Features::Towers::Ingredients
