#pragma once
// The game scene's locator: a scene component that the game-scene scope injects with four
// services, reached through Singleton<GameSceneServiceLocator>::Instance(). Its object
// survives scene loads (the Singleton base); when it is destroyed the table is emptied, so a
// late caller holding it gets nothing rather than a service of a scene that is gone. Since
// the locator outlives the game scene, a stored service that is a scene component (touch
// input) is handed out only while that component is alive.
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "Core/Components/LifeTime/Singleton.h"
#include "Core/Services/TimeManagement/ITimeScaleManagementService.h"
#include "Core/Services/Touch/ITouchListenerService.h"
#include "Features/ServiceLocator/IGameSceneServiceLocator.h"
#include "engine/Injection/Injectable.h"
#include "engine/Injection/TypeList.h"

namespace Features::ServiceLocator {

class GameSceneServiceLocator final
    : public Engine::Injectable<GameSceneServiceLocator, Core::Components::LifeTime::Singleton<GameSceneServiceLocator>>,
      public IGameSceneServiceLocator {
  public:
    using Interfaces = Engine::TypeList<IGameSceneServiceLocator>;

    void Construct(std::shared_ptr<Progression::IProgressionService> progressionService,
                   std::shared_ptr<Core::Services::Events::IEventBus> eventBus,
                   std::shared_ptr<Core::Services::Touch::ITouchListenerService> touchListenerService,
                   std::shared_ptr<Core::Services::TimeManagement::ITimeScaleManagementService> timeScaleManagementService);

    std::shared_ptr<Progression::IProgressionService> Progression() const override;
    std::shared_ptr<Core::Services::Events::IEventBus> EventBus() const override;
    std::shared_ptr<Core::Services::Touch::ITouchListenerService> TouchListener() const;
    std::shared_ptr<Core::Services::TimeManagement::ITimeScaleManagementService> TimeScaleManagement() const;

    void OnDestroy() override;

    template <typename Fields>
    static void Describe(Fields&) {}

  protected:
    std::shared_ptr<void> ResolveErased(std::type_index type) const override;

  private:
    struct Entry {
        std::shared_ptr<void> instance;
        /// Set when the instance is an engine object; its liveness then gates the lookup.
        Engine::Ref<Engine::Object> engineObject;
    };

    template <typename T>
    void Add(std::shared_ptr<T> service) {
        Entry entry;
        if constexpr (std::is_polymorphic_v<T>) {
            if (auto* object = dynamic_cast<Engine::Object*>(service.get())) {
                entry.engineObject = Engine::Ref<Engine::Object>(object);
            }
        }
        entry.instance = std::move(service);
        _services[typeid(T)] = std::move(entry);
    }

    std::unordered_map<std::type_index, Entry> _services;
};

} // namespace Features::ServiceLocator
