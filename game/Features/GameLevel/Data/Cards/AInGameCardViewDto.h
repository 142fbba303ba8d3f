#pragma once
// One card of a level-up offer as the popup shows it. A card comes in kinds (build a tower,
// upgrade a tower, add an ingredient, upgrade an ingredient), one record class each, and says its
// kind so that callers switch on it instead of probing the class.
// A record is never changed after construction; it refers to settings, templates and scene
// objects that it does not own, and reads a live tower's state when asked.
#include "Features/GameLevel/Data/AInGameItems.h"
#include "Features/GameLevel/Data/Cards/CardKind.h"
#include "engine/Assets/Prefab.h"
#include "engine/Objects/Ref.h"
#include "engine/Rendering/Sprite.h"

#include <string>

namespace Features::GameLevel::Data::Cards {

class AInGameCardViewDto {
  public:
    virtual ~AInGameCardViewDto() = default;

    /// The record's kind; a caller may downcast to the kind's record class on it.
    virtual CardKind Kind() const = 0;

    /// The tower or ingredient type the card concerns.
    virtual const std::string& ItemStringId() const = 0;
    /// The level the card shows as reached: 0 for a new item, the current level for an upgrade.
    virtual int CurrentCardLevel() const = 0;
    virtual Engine::Ref<Engine::Sprite> InCardIcon() const = 0;
    /// What the built or upgraded item shows in the battle scene.
    virtual Engine::Ref<Engine::Sprite> InGameImage() const = 0;
    virtual Engine::Ref<Engine::Prefab> InCardVisualObjectPrefab() const = 0;
    virtual const std::string& Description() const = 0;
    virtual const std::string& Name() const = 0;
    virtual bool ShowAsNew() const = 0;
    /// The template the popup creates for this card.
    virtual CardViewPrefab GetCardViewPrefab() const = 0;

  protected:
    AInGameCardViewDto() = default;
    AInGameCardViewDto(const AInGameCardViewDto&) = default;
    AInGameCardViewDto& operator=(const AInGameCardViewDto&) = default;
};

} // namespace Features::GameLevel::Data::Cards
