#pragma once
// CollisionHandleComponent: the collision relay of a 3D trigger volume (see ATriggerRelay for
// the trigger rules). It also hands on collision contacts by type, untracked, and when it is
// disabled every collider still inside leaves with its exits.
#include "Core/Components/Collisions/ATriggerRelay.h"
#include "Core/Components/Collisions/TypedHandlerMap.h"
#include "engine/Assets/FieldList.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/ICollisionReceiver.h"
#include "engine/Physics/ITriggerReceiver.h"

#include <utility>

namespace Core::Components::Collisions {

class CollisionHandleComponent : public ATriggerRelay<Engine::Collider>,
                                 public Engine::ITriggerReceiver,
                                 public Engine::ICollisionReceiver {
  public:
    template <typename T> void SubscribeToCollisionEnter(Engine::Delegate<T&> handler) {
        _collisionEnterHandlers.Subscribe<T>(std::move(handler));
    }
    template <typename T> void SubscribeToCollisionExit(Engine::Delegate<T&> handler) {
        _collisionExitHandlers.Subscribe<T>(std::move(handler));
    }
    template <typename T> void UnsubscribeFromCollisionEnter(const Engine::Delegate<T&>& handler) {
        _collisionEnterHandlers.Unsubscribe<T>(handler);
    }
    template <typename T> void UnsubscribeFromCollisionExit(const Engine::Delegate<T&>& handler) {
        _collisionExitHandlers.Unsubscribe<T>(handler);
    }

    void OnTriggerEnter(Engine::Collider& other) override { HandleTriggerEnter(other); }
    void OnTriggerExit(Engine::Collider& other) override { HandleTriggerExit(other); }
    void OnCollisionEnter(Engine::Collision& collision) override;
    void OnCollisionExit(Engine::Collision& collision) override;
    void OnDisable() override;

    static void Describe(Engine::FieldList<CollisionHandleComponent>& fields) {
        fields.Inherit<ATriggerRelay<Engine::Collider>>();
    }

  private:
    TypedHandlerMap _collisionEnterHandlers;
    TypedHandlerMap _collisionExitHandlers;
};

} // namespace Core::Components::Collisions
