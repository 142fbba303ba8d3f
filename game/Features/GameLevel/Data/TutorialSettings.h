/*
 * Stores the tutorial's step ids and the condition lists for its hints, and hands them out
 * unchanged; deciding when a step is reported or a hand is shown is left to the readers. Values
 * come in through the field list or, for settings assembled in code, through the setters. The
 * getters return references to the members, so a reader that keeps one sees later changes, while a
 * copy does not follow them.
 */
#pragma once
#include "Features/Progression/Data/CardByTypeTutorialConditions.h"
#include "Features/Progression/Data/TowerCardByStringIdTutorialConditions.h"
#include "Features/Progression/Data/TutorialConditions.h"
#include "engine/Assets/FieldList.h"

#include <string>
#include <utility>
#include <vector>

namespace Features::GameLevel::Data {

/// The tutorial's step ids and hand conditions, authored once in the game settings and read
/// by the towers, the menu and the level-up popup. An empty id means "report nothing".
class TutorialSettings {
  public:
    using ConditionsList = std::vector<Progression::Data::TutorialConditions>;
    using TowerCardConditionsList = std::vector<Progression::Data::TowerCardByStringIdTutorialConditions>;
    using CardTypeConditionsList = std::vector<Progression::Data::CardByTypeTutorialConditions>;

    // Empty until authored or set, so a reader has to treat the empty id as a normal value and
    // skip the report.
    const std::string& TowerSpawnGenericProgressionId() const { return _towerSpawnGenericProgressionId; }
    const std::string& IngredientSpawnGenericProgressionId() const { return _ingredientSpawnGenericProgressionId; }
    const std::string& WaitForIngredientGenericProgressionId() const { return _waitForIngredientGenericProgressionId; }
    // The whole list is handed out in authored order; no condition is evaluated here. An empty
    // list is the default.
    const ConditionsList& ShowHandOnTowerTutorialConditions() const { return _showHandOnTowerTutorialConditions; }
    const std::string& OpenMenuGenericProgressionId() const { return _openMenuGenericProgressionId; }
    const ConditionsList& ShowHandOnMenuTutorialConditions() const { return _showHandOnMenuTutorialConditions; }
    // This id and the clicked one below have no setter, so in settings assembled in code they stay
    // empty and report nothing.
    const std::string& CardsShownGenericProgressionId() const { return _cardsShownGenericProgressionId; }
    const std::string& CardsClickedGenericProgressionId() const { return _cardsClickedGenericProgressionId; }
    // The method has the same name as the element type's class, which is why the list types are
    // spelled through aliases and the full namespace path.
    const TowerCardConditionsList& TowerCardByStringIdTutorialConditions() const {
        return _towerCardByStringIdTutorialConditions;
    }
    const CardTypeConditionsList& CardByTypeTutorialConditions() const { return _cardByTypeTutorialConditions; }

    // For settings assembled in code.
    void SetStepIds(std::string towerSpawn, std::string ingredientSpawn, std::string waitForIngredient) {
        // The three ids are replaced together, so an empty argument clears the id set before. All
        // are plain strings, and swapped arguments would still compile: the order is tower,
        // ingredient, wait.
        _towerSpawnGenericProgressionId = std::move(towerSpawn);
        _ingredientSpawnGenericProgressionId = std::move(ingredientSpawn);
        _waitForIngredientGenericProgressionId = std::move(waitForIngredient);
    }
    void SetOpenMenuGenericProgressionId(std::string id) { _openMenuGenericProgressionId = std::move(id); }
    // Replaces the list as a whole and adds nothing to the old one; passing an empty list removes
    // the conditions. The other list setters work the same way.
    void SetShowHandOnMenuTutorialConditions(ConditionsList conditions) {
        _showHandOnMenuTutorialConditions = std::move(conditions);
    }
    void SetShowHandOnTowerTutorialConditions(ConditionsList conditions) {
        _showHandOnTowerTutorialConditions = std::move(conditions);
    }
    void SetTowerCardByStringIdTutorialConditions(TowerCardConditionsList conditions) {
        _towerCardByStringIdTutorialConditions = std::move(conditions);
    }
    void SetCardByTypeTutorialConditions(CardTypeConditionsList conditions) {
        _cardByTypeTutorialConditions = std::move(conditions);
    }

    static void Describe(Engine::FieldList<TutorialSettings>& fields) {
        // Each name is paired with its member by hand. Several members share a type, so a name
        // paired with the wrong one would still compile and put the value in the wrong place.
        fields.Field("_towerSpawnGenericProgressionId", &TutorialSettings::_towerSpawnGenericProgressionId)
            .Field("_ingredientSpawnGenericProgressionId", &TutorialSettings::_ingredientSpawnGenericProgressionId)
            .Field("_waitForIngredientGenericProgressionId", &TutorialSettings::_waitForIngredientGenericProgressionId)
            .Field("_showHandOnTowerTutorialConditions", &TutorialSettings::_showHandOnTowerTutorialConditions)
            .Field("_openMenuGenericProgressionId", &TutorialSettings::_openMenuGenericProgressionId)
            .Field("_showHandOnMenuTutorialConditions", &TutorialSettings::_showHandOnMenuTutorialConditions)
            .Field("_cardsShownGenericProgressionId", &TutorialSettings::_cardsShownGenericProgressionId)
            .Field("_cardsClickedGenericProgressionId", &TutorialSettings::_cardsClickedGenericProgressionId)
            .Field("_towerCardByStringIdTutorialConditions", &TutorialSettings::_towerCardByStringIdTutorialConditions)
            .Field("_cardByTypeTutorialConditions", &TutorialSettings::_cardByTypeTutorialConditions);
    }

  private:
    // The ids are plain strings and not optionals, so "not authored" and "authored empty" look the
    // same to a reader, and both mean no report.
    std::string _towerSpawnGenericProgressionId;
    std::string _ingredientSpawnGenericProgressionId;
    std::string _waitForIngredientGenericProgressionId;
    ConditionsList _showHandOnTowerTutorialConditions;
    std::string _openMenuGenericProgressionId;
    ConditionsList _showHandOnMenuTutorialConditions;
    std::string _cardsShownGenericProgressionId;
    std::string _cardsClickedGenericProgressionId;
    // Kept apart from the list below because the two hold different condition classes, one for
    // cards by string id and one for cards by type.
    TowerCardConditionsList _towerCardByStringIdTutorialConditions;
    CardTypeConditionsList _cardByTypeTutorialConditions;
};

} // namespace Features::GameLevel::Data
