/*
 * Places an ingredient on its tower and replaces its authored lists. Initialize records the
 * identity and the tower first, then runs the subclass hook, which may depend on both, and only
 * then sorts renderers, sets the picture and plays a feedback. Each list setter swaps the authored
 * records and resets the shared copies that the header's getters build from them, so the two stay
 * in step.
 */
#include "Features/Towers/Ingredients/ATowerIngredient.h"

#include "Core/Data/Constants.h"
#include "Core/Services/Utils/RenderOrderUtil.h"
#include "Features/Towers/Components/Tower.h"

#include <utility>

namespace Features::Towers::Ingredients {

void ATowerIngredient::Initialize(int level, const std::string& stringId, Components::Tower& tower,
                                  Engine::Ref<Engine::Sprite> ingredientImage, bool isUpgrade) {
    _ingredientInfo.emplace(stringId, level);
    _tower = &tower;
    // Must follow the two assignments above: ProtectTowerIngredient spawns its damagers in this
    // hook and gives up when Tower() is unset.
    OnIngredientSpawned();
    // Comes after the hook so that renderers the hook puts under this transform are sorted too.
    Core::Services::Utils::RenderOrderUtil::SetSortingOrderForAllRenderers(
        transform(), Core::Data::Constants::SortingOrder::Ingredients, true);
    // When no sprite is passed, the renderer keeps the picture from its template.
    if (Engine::SpriteRenderer* image = _ingredientImage.TryGet(); image && ingredientImage) {
        image->SetSprite(ingredientImage);
    }
    if (isUpgrade) {
        PlayUpgradeIngredientFeedback();
    } else {
        PlaySpawnIngredientFeedback();
    }
}

void ATowerIngredient::PlaySpawnIngredientFeedback() {
    if (Engine::FeedbackPlayer* feedback = _spawnIngredientFeedback.TryGet()) {
        feedback->Play();
    }
}

void ATowerIngredient::PlayUpgradeIngredientFeedback() {
    if (Engine::FeedbackPlayer* feedback = _upgradeIngredientFeedback.TryGet()) {
        feedback->Play();
    }
}

// Call this before the tower reads Modifiers(). The reset makes the next read build new objects,
// and a tower still holding the old ones removes by identity, so it would not find them. The other
// four setters follow the same rule.
void ATowerIngredient::SetModifiers(std::vector<Stats::TowerStatModifier> modifiers) {
    _modifiers = std::move(modifiers);
    _sharedModifiers.Reset();
}

void ATowerIngredient::SetCritDamageModifiers(std::vector<Stats::CritDamageModifier> modifiers) {
    _critDamageModifiers = std::move(modifiers);
    _sharedCritDamageModifiers.Reset();
}

void ATowerIngredient::SetDamageContinuousEffects(std::vector<DamageContinuousEffect> effects) {
    _damageContinuousEffects = std::move(effects);
    _sharedContinuousEffects.Reset();
}

void ATowerIngredient::SetDamageExplosionEffects(std::vector<DamageExplosionEffect> effects) {
    _damageExplosionEffects = std::move(effects);
    _sharedExplosionEffects.Reset();
}

void ATowerIngredient::SetHealingMainPointEffects(std::vector<HealingMainPointEffect> effects) {
    _healingMainPointEffects = std::move(effects);
    _sharedHealingEffects.Reset();
}

void ATowerIngredient::Describe(Engine::FieldList<ATowerIngredient>& fields) {
    // Lists only authored members; the id record, the tower and the shared copies are filled at
    // run time.
    fields.Field("_modifiers", &ATowerIngredient::_modifiers)
        .Field("_critDamageModifiers", &ATowerIngredient::_critDamageModifiers)
        .Field("_damageContinuousEffects", &ATowerIngredient::_damageContinuousEffects)
        .Field("_damageExplosionEffects", &ATowerIngredient::_damageExplosionEffects)
        .Field("_healingMainPointEffects", &ATowerIngredient::_healingMainPointEffects)
        .Field("_ingredientImage", &ATowerIngredient::_ingredientImage)
        .Field("_spawnIngredientFeedback", &ATowerIngredient::_spawnIngredientFeedback)
        .Field("_upgradeIngredientFeedback", &ATowerIngredient::_upgradeIngredientFeedback);
}

} // namespace Features::Towers::Ingredients
