#pragma once
// A pool that hands out a component of each copy. The component is read from the copy at each
// request rather than kept in a parallel list, so a copy without one (logged when it is made)
// or a replaced copy can never shift one copy's component onto another.
#include <functional>
#include <vector>

#include "Core/Services/PoolManager/Impl/Pool.h"
#include "Core/Utilities/TypeName.h"
#include "engine/Math/Random.h"
#include "engine/Platform/Log.h"

namespace Core::Services::PoolManager::Impl {

template <typename T>
class PoolGeneric : public Pool {
  public:
    using TCallback = std::function<void(T&)>;
    using Pool::Pool;

    T* GetPooledComponent(bool activateObject) { return ComponentOf(GetPooledObject(activateObject)); }
    T* GetPooledComponent(Engine::Vector3 position, bool activateObject) {
        return ComponentOf(GetPooledObject(position, activateObject));
    }
    T* GetHierarchyPooledComponent(bool activateObject) { return ComponentOf(GetHierarchyPooledObject(activateObject)); }
    T* GetHierarchyPooledComponent(Engine::Vector3 position, bool activateObject) {
        return ComponentOf(GetHierarchyPooledObject(position, activateObject));
    }
    T* GetPooledComponent(const PooledObjectSettings& settings) { return ComponentOf(GetPooledObject(settings)); }
    T* GetPooledComponentSingleType(const PooledObjectSettings& settings) { return GetPooledComponent(settings); }
    T* GetPooledComponentMultiType(const PooledObjectSettings& settings) { return GetPooledComponent(settings); }

    /// `amount` components of inactive copies (single type), each copy activated; the pool grows
    /// as needed whatever its growth setting. Only activation is applied.
    std::vector<T*> GetPooledComponents(int amount, const PooledObjectSettings& settings) {
        if (!IsInited()) {
            Initialize();
        }
        std::vector<T*> taken;
        for (std::size_t i = 0; i < PooledObjects().size() && static_cast<int>(taken.size()) < amount; ++i) {
            Engine::GameObject* copy = PooledObjects()[i].TryGet();
            if (copy && !copy->activeSelf()) {
                copy->SetActive(settings.Activate());
                taken.push_back(copy->GetComponent<T>());
            }
        }
        while (static_cast<int>(taken.size()) < amount) {
            const std::size_t before = PooledObjects().size();
            GrowSingle();
            if (PooledObjects().size() == before) {
                break; // no copy can be made
            }
            Engine::GameObject* copy = PooledObjects().back().TryGet();
            copy->SetActive(settings.Activate());
            taken.push_back(copy->GetComponent<T>());
        }
        return taken;
    }

    /// Calls `callback` with the component of every live single-type copy, in order.
    void ForEach(const TCallback& callback) {
        const Copies copies = PooledObjects();
        for (const auto& ref : copies) {
            if (T* component = ComponentOf(ref.TryGet())) {
                callback(*component);
            }
        }
    }

  protected:
    void InitGenericSingleObject(Engine::GameObject& copy) override { CheckComponent(copy); }
    void InitGenericMultiObject(int, Engine::GameObject& copy) override { CheckComponent(copy); }
    void OnDestroyedObjectFound(const Engine::Ref<Engine::GameObject>& prefab) override {
        const Engine::GameObject* original = prefab.TryGet();
        Engine::Log::Warning("Destroyed pool object located: " + (original ? original->name() : std::string()));
    }
    /// From 1 to 100, both included.
    int DrawWeightedValue(int) const override { return Engine::Random::Range(1, 101); }

  private:
    static T* ComponentOf(Engine::GameObject* copy) { return copy ? copy->GetComponent<T>() : nullptr; }

    void CheckComponent(Engine::GameObject& copy) const {
        if (!copy.GetComponent<T>()) {
            Engine::Log::Error("There's no attached component of type: " + Utilities::TypeNameOf<T>() +
                               " on prefab at pool called: " + Name());
        }
    }
};

} // namespace Core::Services::PoolManager::Impl
