#pragma once
// Scenes for the collision relay tests: a stand-in for the component finders ask for, and a
// watcher that subscribes to a relay the way the finders do (bound members, removed when the
// watcher is destroyed) and writes what it hears into journals.
#include "Core/Components/Collisions/ATriggerRelay.h"
#include "Support/GameTest.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/GameObject.h"
#include "engine/Physics/Physics2DWorld.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Runtime/Runtime.h"

#include <string>
#include <utility>
#include <vector>

namespace RelayTests {

using Lines = std::vector<std::string>;

/// The component subscribers ask for (a battle object in the game).
class Battler : public Engine::Behaviour {};

template <typename TCollider> class RelayWatcher : public Engine::Behaviour {
  public:
    using Relay = Core::Components::Collisions::ATriggerRelay<TCollider>;

    Lines typed; ///< "+Name" / "-Name" of the Battler's object
    Lines raw;   ///< "+Name" / "-Name" of the raw collider's object

    void Watch(Relay& relay) {
        _relay = Engine::Ref<Relay>(&relay);
        relay.RawTriggerEnter += Engine::Bind(this, &RelayWatcher::RawEntered);
        relay.RawTriggerExit += Engine::Bind(this, &RelayWatcher::RawExited);
        relay.template SubscribeToTriggerEnter<Battler>(Engine::Bind(this, &RelayWatcher::Entered));
        relay.template SubscribeToTriggerExit<Battler>(Engine::Bind(this, &RelayWatcher::Exited));
    }

    void OnDestroy() override {
        Relay* relay = _relay.TryGet();
        if (!relay) {
            return;
        }
        relay->RawTriggerEnter -= Engine::Bind(this, &RelayWatcher::RawEntered);
        relay->RawTriggerExit -= Engine::Bind(this, &RelayWatcher::RawExited);
        relay->template UnsubscribeFromTriggerEnter<Battler>(Engine::Bind(this, &RelayWatcher::Entered));
        relay->template UnsubscribeFromTriggerExit<Battler>(Engine::Bind(this, &RelayWatcher::Exited));
    }

    void Entered(Battler& battler) { typed.push_back("+" + battler.gameObject().name()); }
    void Exited(Battler& battler) { typed.push_back("-" + battler.gameObject().name()); }
    void RawEntered(TCollider& collider) { raw.push_back("+" + collider.gameObject().name()); }
    void RawExited(TCollider& collider) { raw.push_back("-" + collider.gameObject().name()); }

    Lines TakeTyped() { return std::exchange(typed, {}); }
    Lines TakeRaw() { return std::exchange(raw, {}); }

  private:
    Engine::Ref<Relay> _relay;
};

class RelayTest : public GameTests::GameTest {
  protected:
    /// Runs frames until the 3D world (or the 2D one) has made `steps` more fixed steps.
    template <typename World = Engine::PhysicsWorld> void StepPhysics(int steps = 1) {
        World& world = Engine::Runtime::Instance().System<World>();
        const auto target = world.stepCount() + static_cast<std::uint64_t>(steps);
        driver.RunUntil([&] { return world.stepCount() >= target; }, 10 * steps + 10);
    }

    static Engine::GameObject* Object(const std::string& name, Engine::Vector3 position, bool battler = true) {
        auto* object = Engine::GameObject::Create(name);
        object->transform().SetPosition(position);
        if (battler) {
            object->AddComponent<Battler>();
        }
        return object;
    }
};

} // namespace RelayTests
