/*
 * Covers the handle that refers to engine objects without keeping them alive. A Ref has three
 * states, unset, alive and destroyed, and the tests move it through them by requesting destruction
 * and stepping a frame, which is when the object really goes. Further cases cover slot reuse,
 * access from a component's Update and references through an interface.
 */
#include <gtest/gtest.h>

#include "Support/EngineTest.h"

using namespace EngineTests;
using Engine::GameObject;
using Engine::Ref;

namespace {

using RefTest = EngineTest;

TEST_F(RefTest, DistinguishesUnsetAliveAndDestroyed) {
    Ref<GameObject> unset;
    EXPECT_FALSE(unset.IsSet());
    EXPECT_FALSE(unset);

    Ref<GameObject> ref = GameObject::Create("A");
    EXPECT_TRUE(ref.IsSet());
    EXPECT_TRUE(ref);

    Engine::Object::Destroy(ref.Get());
    EXPECT_TRUE(ref) << "a destroyed object lives until the end of the frame";
    EXPECT_TRUE(ref->IsDestroyRequested());
    driver.Step();
    // IsSet stays true after the object is gone, which tells a lost target from one that was never
    // assigned. Access through the arrow then throws, while TryGet returns null.
    EXPECT_TRUE(ref.IsSet());
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_THROW(ref->name(), Engine::MissingReferenceError);
    EXPECT_EQ(ref.TryGet(), nullptr);
}

TEST_F(RefTest, ReusedSlotDoesNotReviveAnOldReference) {
    Ref<GameObject> old = GameObject::Create("Old");
    Engine::Object::Destroy(old.Get());
    driver.Step();
    Ref<GameObject> fresh = GameObject::Create("Fresh");
    // The new object must land in the freed slot, or the next check would prove nothing: the slot
    // alone can't decide whether a reference is alive.
    EXPECT_EQ(old.Slot(), fresh.Slot());
    EXPECT_FALSE(old);
    EXPECT_TRUE(fresh);
}

class Holder : public Engine::Behaviour {
public:
    Ref<GameObject> target;
    int updates = 0;
    void Update() override {
        // Counted before the access that may throw, so failed updates are included.
        ++updates;
        target->SetName("touched"); // throws once the target is gone
    }
};

TEST_F(RefTest, DereferencingADestroyedTargetInUpdateIsLoggedNotACrash) {
    auto* holder = GameObject::Create("H")->AddComponent<Holder>();
    holder->target = GameObject::Create("T");
    driver.Step();
    Engine::Object::Destroy(holder->target.Get());
    driver.Step(2);
    // One update before the request, one in the frame where the target still lives, and one that
    // throws: three in all, with a single failure.
    EXPECT_EQ(holder->updates, 3);
    EXPECT_TRUE(LogHasError("MissingReferenceError"));
}

struct IMarker {
    virtual ~IMarker() = default;
};
class Marked : public Engine::Behaviour, public IMarker {};

TEST_F(RefTest, InterfaceReferencesFollowTheirObject) {
    auto* marked = GameObject::Create("M")->AddComponent<Marked>();
    // IMarker has no link to the engine's object type, yet the reference must notice when the
    // component behind it goes.
    Ref<IMarker> ref(static_cast<IMarker*>(marked));
    EXPECT_TRUE(ref);
    Engine::Object::Destroy(&marked->gameObject());
    driver.Step();
    EXPECT_FALSE(ref);
}

} // namespace
