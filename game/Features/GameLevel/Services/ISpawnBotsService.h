#pragma once

namespace Features::GameLevel::Services {

/// Marks the level's bot spawner; it offers no operations through the interface.
class ISpawnBotsService {
  public:
    virtual ~ISpawnBotsService() = default;
};

} // namespace Features::GameLevel::Services
