#pragma once
#include "engine/Assets/FieldList.h"
#include "engine/Objects/Behaviour.h"

namespace Features::GameLevel::Components::CardLevelComponents {

/// The widget on a card that shows the item's level.
class ACardLevelComponent : public Engine::Behaviour {
  public:
    /// Shows `level` as reached; the card leads to level + 1.
    virtual void SetLevel(int level) = 0;

    static void Describe(Engine::FieldList<ACardLevelComponent>&) {}

  protected:
    ACardLevelComponent() = default;
};

} // namespace Features::GameLevel::Components::CardLevelComponents
