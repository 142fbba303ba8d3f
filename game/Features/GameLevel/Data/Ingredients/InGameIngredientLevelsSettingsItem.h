/*
 * A plain value type for the data of one level, filled either in code through the constructor and
 * setters or through the fields named in Describe. The item stores its own level number, which is
 * how the owning list finds it. Sprites and prefabs are held as references, so an item handed by
 * value to a card still refers to the same assets.
 */
#pragma once
#include "Features/GameLevel/Data/AInGameItems.h"
#include "engine/Assets/FieldList.h"
#include "engine/Assets/Prefab.h"
#include "engine/Objects/Ref.h"
#include "engine/Rendering/Sprite.h"

#include <string>

namespace Features::GameLevel::Data::Ingredients {

/// One level of an ingredient type: the ingredient placed on a tower at that level and what its
/// card shows. The ingredient template is named as a plain prefab until the ingredient
/// component exists.
class InGameIngredientLevelsSettingsItem {
  public:
    InGameIngredientLevelsSettingsItem() = default;
    // Sets only the name, level and template. The card view stays unset, so the type's default
    // view applies until SetIngredientCardViewPrefab is called.
    InGameIngredientLevelsSettingsItem(std::string name, int level, Engine::Ref<Engine::Prefab> ingredientPrefab = {})
        : _name(std::move(name)), _level(level), _ingredientPrefab(ingredientPrefab) {}

    const std::string& Name() const { return _name; }
    int Level() const { return _level; }
    const Engine::Ref<Engine::Prefab>& IngredientPrefab() const { return _ingredientPrefab; }
    /// Unset or destroyed means the type's default card view.
    const CardViewPrefab& IngredientCardViewPrefab() const { return _ingredientCardViewPrefab; }
    const std::string& Description() const { return _description; }
    const Engine::Ref<Engine::Sprite>& InCardIcon() const { return _inCardIcon; }
    const Engine::Ref<Engine::Sprite>& InGameImage() const { return _inGameImage; }
    const Engine::Ref<Engine::Prefab>& InCardVisualObjectPrefab() const { return _inCardVisualObjectPrefab; }

    void SetIngredientCardViewPrefab(CardViewPrefab prefab) { _ingredientCardViewPrefab = std::move(prefab); }
    void SetDescription(std::string description) { _description = std::move(description); }

    // Binds each private member to a content name. A member added to the class needs its own entry
    // in this chain, or the field list does not know it.
    static void Describe(Engine::FieldList<InGameIngredientLevelsSettingsItem>& fields) {
        fields.Field("_name", &InGameIngredientLevelsSettingsItem::_name)
            .Field("_level", &InGameIngredientLevelsSettingsItem::_level)
            .Field("_ingredientPrefab", &InGameIngredientLevelsSettingsItem::_ingredientPrefab)
            .Field("_ingredientCardViewPrefab", &InGameIngredientLevelsSettingsItem::_ingredientCardViewPrefab)
            .Field("_description", &InGameIngredientLevelsSettingsItem::_description)
            .Field("_inCardIcon", &InGameIngredientLevelsSettingsItem::_inCardIcon)
            .Field("_inGameImage", &InGameIngredientLevelsSettingsItem::_inGameImage)
            .Field("_inCardVisualObjectPrefab", &InGameIngredientLevelsSettingsItem::_inCardVisualObjectPrefab);
    }

  private:
    std::string _name;
    // Lookups compare this for equality, so an item left at 0 is found only by asking for level 0.
    int _level = 0;
    Engine::Ref<Engine::Prefab> _ingredientPrefab;
    // May be unset, so users test it before use and otherwise turn to the default view, which is
    // kept with the type and not with the level.
    CardViewPrefab _ingredientCardViewPrefab;
    std::string _description;
    Engine::Ref<Engine::Sprite> _inCardIcon;
    Engine::Ref<Engine::Sprite> _inGameImage;
    Engine::Ref<Engine::Prefab> _inCardVisualObjectPrefab;
};

} // namespace Features::GameLevel::Data::Ingredients
