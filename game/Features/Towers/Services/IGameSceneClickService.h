#pragma once
#include "engine/Objects/Delegate.h"

namespace Features::Towers::Components {
class ATowerComponent;
}

namespace Features::Towers::Services {

/// Turns the beginning of a touch into a tap on the tower component under it.
class IGameSceneClickService {
  public:
    using TowerClickedHandler = Engine::Delegate<Components::ATowerComponent&>;

    virtual ~IGameSceneClickService() = default;

    /// Raised after the tapped tower component was told of the tap.
    virtual void AddTowerClicked(TowerClickedHandler handler) = 0;
    virtual void RemoveTowerClicked(const TowerClickedHandler& handler) = 0;
    /// Finds the camera and starts listening to touches; called once when the game scene starts.
    virtual void Initialize() = 0;
};

} // namespace Features::Towers::Services
