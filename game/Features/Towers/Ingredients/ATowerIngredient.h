#pragma once
// An add-on placed on a tower by an ingredient card; each ingredient level is its own template.
// It carries five authored lists (stat modifiers, critical modifiers, continuous, explosion and
// healing effects). The tower adds them to its stats right after Initialize and takes the very
// same objects out before the ingredient is destroyed on replacement, so the lists are exposed
// as shared copies made once per ingredient object: what goes in is exactly what comes out.
#include "Features/Bullets/Effects/DamageContinuousEffect.h"
#include "Features/Bullets/Effects/DamageExplosionEffect.h"
#include "Features/Bullets/Effects/HealingMainPointEffect.h"
#include "Features/Bullets/Effects/SharedRecords.h"
#include "Features/Towers/Data/IngredientInfo.h"
#include "Features/Towers/Stats/CritDamageModifier.h"
#include "Features/Towers/Stats/TowerStatModifier.h"
#include "engine/Animation/Feedbacks/FeedbackPlayer.h"
#include "engine/Assets/FieldList.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Ref.h"
#include "engine/Rendering/Sprite.h"
#include "engine/Rendering/SpriteRenderer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Features::Towers::Components {
class Tower;
}

namespace Features::Towers::Ingredients {

class ATowerIngredient : public Engine::Behaviour {
  public:
    using DamageContinuousEffect = Bullets::Effects::DamageContinuousEffect;
    using DamageExplosionEffect = Bullets::Effects::DamageExplosionEffect;
    using HealingMainPointEffect = Bullets::Effects::HealingMainPointEffect;
    template <typename Record> using SharedList = std::vector<std::shared_ptr<const Record>>;

    /// Called by the tower right after parenting the ingredient: records the id and level and
    /// the tower, runs OnIngredientSpawned, sorts every renderer under the ingredient at 1100
    /// with depth offsets, shows the image (when both the renderer and `ingredientImage` are
    /// live) and plays the upgrade feedback when `isUpgrade`, else the spawn feedback.
    void Initialize(int level, const std::string& stringId, Components::Tower& tower,
                    Engine::Ref<Engine::Sprite> ingredientImage, bool isUpgrade);
    /// Plays the feedback when it is assigned and live.
    void PlaySpawnIngredientFeedback();
    void PlayUpgradeIngredientFeedback();

    /// nullptr before Initialize.
    const Data::IngredientInfo* IngredientInfo() const { return _ingredientInfo ? &*_ingredientInfo : nullptr; }
    /// Unset before Initialize.
    Engine::Ref<Components::Tower> Tower() const { return _tower; }

    /// The shared objects of the authored lists, in authored order; the same objects on every
    /// call for the ingredient's life.
    const Stats::TowerStatModifierList& Modifiers() const { return _sharedModifiers.Of(_modifiers); }
    const Stats::CritDamageModifierList& CritDamageModifiers() const {
        return _sharedCritDamageModifiers.Of(_critDamageModifiers);
    }
    const SharedList<DamageContinuousEffect>& DamageContinuousEffects() const {
        return _sharedContinuousEffects.Of(_damageContinuousEffects);
    }
    const SharedList<DamageExplosionEffect>& DamageExplosionEffects() const {
        return _sharedExplosionEffects.Of(_damageExplosionEffects);
    }
    const SharedList<HealingMainPointEffect>& HealingMainPointEffects() const {
        return _sharedHealingEffects.Of(_healingMainPointEffects);
    }

    /// For ingredients built in code; content sets these in the template.
    void SetModifiers(std::vector<Stats::TowerStatModifier> modifiers);
    void SetCritDamageModifiers(std::vector<Stats::CritDamageModifier> modifiers);
    void SetDamageContinuousEffects(std::vector<DamageContinuousEffect> effects);
    void SetDamageExplosionEffects(std::vector<DamageExplosionEffect> effects);
    void SetHealingMainPointEffects(std::vector<HealingMainPointEffect> effects);
    void SetIngredientImage(Engine::Ref<Engine::SpriteRenderer> image) { _ingredientImage = image; }
    void SetFeedbacks(Engine::Ref<Engine::FeedbackPlayer> spawn, Engine::Ref<Engine::FeedbackPlayer> upgrade) {
        _spawnIngredientFeedback = spawn;
        _upgradeIngredientFeedback = upgrade;
    }

    static void Describe(Engine::FieldList<ATowerIngredient>& fields);

  protected:
    ATowerIngredient() = default;

    /// The kind's own set-up, run inside Initialize once the tower is known.
    virtual void OnIngredientSpawned() = 0;

  private:
    std::vector<Stats::TowerStatModifier> _modifiers;
    std::vector<Stats::CritDamageModifier> _critDamageModifiers;
    std::vector<DamageContinuousEffect> _damageContinuousEffects;
    std::vector<DamageExplosionEffect> _damageExplosionEffects;
    std::vector<HealingMainPointEffect> _healingMainPointEffects;
    Engine::Ref<Engine::SpriteRenderer> _ingredientImage;
    Engine::Ref<Engine::FeedbackPlayer> _spawnIngredientFeedback;
    Engine::Ref<Engine::FeedbackPlayer> _upgradeIngredientFeedback;
    std::optional<Data::IngredientInfo> _ingredientInfo;
    Engine::Ref<Components::Tower> _tower;

    Bullets::Effects::SharedRecords<Stats::TowerStatModifier> _sharedModifiers;
    Bullets::Effects::SharedRecords<Stats::CritDamageModifier> _sharedCritDamageModifiers;
    Bullets::Effects::SharedRecords<DamageContinuousEffect> _sharedContinuousEffects;
    Bullets::Effects::SharedRecords<DamageExplosionEffect> _sharedExplosionEffects;
    Bullets::Effects::SharedRecords<HealingMainPointEffect> _sharedHealingEffects;
};

} // namespace Features::Towers::Ingredients
