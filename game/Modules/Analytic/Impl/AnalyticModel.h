#pragma once
#include <memory>

#include "Core/Services/Events/IEventBus.h"
#include "Modules/Analytic/IAnalyticModel.h"
#include "Modules/SaveLoad/ISaveLoadService.h"

namespace Modules::Analytic::Impl {

/// The launch record is loaded by Load, or when it is first needed: a run that never went
/// through the start-up (booted straight into the game scene) still reads the saved launch
/// count instead of taking itself for a first launch.
class AnalyticModel final : public IAnalyticModel {
public:
    AnalyticModel(std::shared_ptr<SaveLoad::ISaveLoadService> saveLoadService,
                  std::shared_ptr<Core::Services::Events::IEventBus> eventBus);
    int LaunchNumber() override;
    void Load() override;
    void SetLaunchNumber(int launchNumber) override;
    void SetFirstLaunchDateTime(std::int64_t localTicks) override;
    /// A failed save is logged by the storage and leaves the record dirty, to be tried again.
    void SaveIfDirty() override;

private:
    Data::AnalyticData& Record();

    std::shared_ptr<Data::AnalyticData> _analyticData;
    bool _isDataDirty = false;
    std::shared_ptr<SaveLoad::ISaveLoadService> _saveLoadService;
    std::shared_ptr<Core::Services::Events::IEventBus> _eventBus;
};

} // namespace Modules::Analytic::Impl
