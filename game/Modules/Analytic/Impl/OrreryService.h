#pragma once
#include <memory>

#include "Core/Services/Events/IEventBus.h"
#include "Modules/Analytic/IOrreryService.h"

namespace Modules::Analytic::Impl {

/// Publishes the ready event on the bus when the publishing SDK reports ready, always on the
/// main thread (a report from elsewhere is posted there first).
class OrreryService final : public IOrreryService, public std::enable_shared_from_this<OrreryService> {
public:
    explicit OrreryService(std::shared_ptr<Core::Services::Events::IEventBus> eventBus);
    bool IsReady() const override { return _isReady; }
    void Initialize() override;
    void NotifyLevelStarted(LevelType levelType, int currentLevel) override;
    void NotifyLevelCompleted(LevelType levelType, int currentLevel) override;
    void NotifyLevelFailed(LevelType levelType, int currentLevel) override;

private:
    void OnOrreryReady();

    bool _isReady = false;
    std::shared_ptr<Core::Services::Events::IEventBus> _eventBus;
};

} // namespace Modules::Analytic::Impl
