#pragma once
#include "Modules/RemoteConfigs/IRemoteConfigsService.h"

namespace Modules::RemoteConfigs {

/// The game's entry to remote configuration; forwards to the service.
class IRemoteConfigsFacade : public IRemoteConfigsService {};

} // namespace Modules::RemoteConfigs
