#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Core/Services/Events/IEventBus.h"
#include "Features/Progression/IProgressionService.h"
#include "Modules/SaveLoad/ISaveLoadService.h"
#include "engine/Injection/TypeList.h"

namespace Features::Progression::Impl {

class ProgressionService final : public IProgressionService {
  public:
    using Interfaces = Engine::TypeList<IProgressionService>;

    /// A missing dependency is an ArgumentNullError naming "eventBus" or "saveLoadService".
    ProgressionService(std::shared_ptr<Core::Services::Events::IEventBus> eventBus,
                       std::shared_ptr<Modules::SaveLoad::ISaveLoadService> saveLoadService);

    void LoadProgressionEvents() override;
    /// A write that fails keeps the list dirty, so the next save tries again.
    void SaveProgressions() override;
    bool IsSingleProgressionIdExecuted(const std::string& progressionId) const override;
    void ReportSingleProgressionEventExecuted(const std::string& progressionId) override;

  private:
    std::vector<std::string> _singleProgressionEventsExecuted;
    std::shared_ptr<Core::Services::Events::IEventBus> _eventBus;
    std::shared_ptr<Modules::SaveLoad::ISaveLoadService> _saveLoadService;
    bool _isProgressionListDirty = false;
};

} // namespace Features::Progression::Impl
