#pragma once
#include <memory>
#include <typeindex>

#include "Core/Services/Events/IEventBus.h"
#include "Features/Progression/IProgressionService.h"

namespace Features::ServiceLocator {

/// Game-wide services for code that no scope injects (authored records, objects made at run
/// time). A service is found by the exact type it was stored under.
class IGameSceneServiceLocator {
  public:
    virtual ~IGameSceneServiceLocator() = default;

    virtual std::shared_ptr<Progression::IProgressionService> Progression() const = 0;
    virtual std::shared_ptr<Core::Services::Events::IEventBus> EventBus() const = 0;

    /// The service stored under T, or nullptr when there is none.
    template <typename T>
    std::shared_ptr<T> Resolve() const {
        // The table is keyed by the stored type, so the instance under typeid(T) is a T.
        return std::static_pointer_cast<T>(ResolveErased(typeid(T)));
    }

  protected:
    virtual std::shared_ptr<void> ResolveErased(std::type_index type) const = 0;
};

} // namespace Features::ServiceLocator
