/*
 * Lets tests state contact behaviour as an ordered list of strings. Sphere() builds objects that
 * carry a ContactLog, StepPhysics() drives frames so that the world dispatches contacts, and
 * TakeJournal() hands over what was written since the last take. The journal is one static vector
 * shared by all ContactLog instances, so its line order is the dispatch order across objects.
 * SetUp() empties it, because it outlives the objects of a single test.
 */
#pragma once
// A fixture that runs frames until the physics world has stepped, and a receiver behaviour that
// writes every contact message into a shared journal as "Self:Message(Other)".
#include <string>
#include <vector>

#include "Support/EngineTest.h"
#include "engine/Objects/GameObject.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Collision.h"
#include "engine/Physics/ICollisionReceiver.h"
#include "engine/Physics/ITriggerReceiver.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Runtime/Runtime.h"

namespace PhysicsTests {

class ContactLog : public Engine::Behaviour, public Engine::ITriggerReceiver, public Engine::ICollisionReceiver {
public:
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }
    void OnTriggerEnter(Engine::Collider& other) override { Note("Enter", other); }
    void OnTriggerStay(Engine::Collider& other) override { Note("Stay", other); }
    // Stay messages are opt-in: without this override the Stay lines would be missing from the
    // journal.
    bool WantsTriggerStay() const override { return true; }
    void OnTriggerExit(Engine::Collider& other) override { Note("Exit", other); }
    void OnCollisionEnter(Engine::Collision& collision) override { Note("CollisionEnter", collision.collider()); }
    void OnCollisionStay(Engine::Collision& collision) override { Note("CollisionStay", collision.collider()); }
    bool WantsCollisionStay() const override { return true; }
    void OnCollisionExit(Engine::Collision& collision) override { Note("CollisionExit", collision.collider()); }

private:
    void Note(const char* message, Engine::Collider& other) {
        Journal().push_back(gameObject().name() + ":" + message + "(" + other.gameObject().name() + ")");
    }
};

class PhysicsTest : public EngineTests::EngineTest {
protected:
    void SetUp() override { ContactLog::Journal().clear(); }

    static Engine::PhysicsWorld& World() { return Engine::Runtime::Instance().System<Engine::PhysicsWorld>(); }

    /// Runs frames until `steps` more physics steps have run.
    void StepPhysics(int steps = 1) {
        // The target is an absolute step count, and the loop tests it with >=, so a frame that
        // runs no step or more than one does not upset the wait.
        const auto target = World().stepCount() + static_cast<std::uint64_t>(steps);
        driver.RunUntil([&] { return World().stepCount() >= target; }, 10 * steps + 10);
    }

    /// Takes the journal's lines and empties it.
    static std::vector<std::string> TakeJournal() {
        std::vector<std::string> lines;
        // Swapping with an empty local returns the lines and clears the journal in one move,
        // without copying strings.
        std::swap(lines, ContactLog::Journal());
        return lines;
    }

    /// An object with a sphere collider (and a ContactLog) at `position`.
    static Engine::SphereCollider* Sphere(const std::string& name, Engine::Vector3 position, float radius,
                                          bool trigger = false, Engine::Transform* parent = nullptr) {
        auto* object = Engine::GameObject::Create(name, parent);
        object->transform().SetPosition(position);
        auto* sphere = object->AddComponent<Engine::SphereCollider>();
        sphere->SetRadius(radius);
        sphere->SetIsTrigger(trigger);
        // The log sits on the same object as the collider because messages go to that object's
        // receivers only, not to its parent or children.
        object->AddComponent<ContactLog>();
        return sphere;
    }
};

} // namespace PhysicsTests
