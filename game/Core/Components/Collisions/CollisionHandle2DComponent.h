#pragma once
// CollisionHandle2DComponent: the collision relay of a 2D trigger area (see ATriggerRelay for
// the trigger rules). Unlike the 3D relay, disabling it forgets the colliders inside without
// any exit. The engine has no 2D collision (solid contact) messages, so this relay hands on
// trigger contacts only.
#include "Core/Components/Collisions/ATriggerRelay.h"
#include "engine/Assets/FieldList.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Physics/ITriggerReceiver2D.h"

namespace Core::Components::Collisions {

class CollisionHandle2DComponent : public ATriggerRelay<Engine::Collider2D>, public Engine::ITriggerReceiver2D {
  public:
    void OnTriggerEnter2D(Engine::Collider2D& other) override { HandleTriggerEnter(other); }
    void OnTriggerExit2D(Engine::Collider2D& other) override { HandleTriggerExit(other); }
    void OnDisable() override { ForgetAll(); }

    static void Describe(Engine::FieldList<CollisionHandle2DComponent>& fields) {
        fields.Inherit<ATriggerRelay<Engine::Collider2D>>();
    }
};

} // namespace Core::Components::Collisions
