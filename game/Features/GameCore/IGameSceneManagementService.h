#pragma once

namespace Features::GameCore {

/// The game scene's meta-game loop; it offers no operations to other code.
class IGameSceneManagementService {
public:
    virtual ~IGameSceneManagementService() = default;
};

} // namespace Features::GameCore
