#pragma once
#include "engine/Platform/Sdk/PublishingSdk.h"

namespace Modules::Analytic {

/// The wrapper of the publishing SDK: started with a ready callback, told of level results.
class IOrreryService {
public:
    using LevelType = Engine::PublishingSdk::LevelType;
    virtual ~IOrreryService() = default;
    virtual bool IsReady() const = 0;
    virtual void Initialize() = 0;
    virtual void NotifyLevelStarted(LevelType levelType, int currentLevel) = 0;
    virtual void NotifyLevelCompleted(LevelType levelType, int currentLevel) = 0;
    virtual void NotifyLevelFailed(LevelType levelType, int currentLevel) = 0;
};

} // namespace Modules::Analytic
