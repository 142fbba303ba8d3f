/*
 * Drives the 3D contact relay with real sphere overlaps and checks its raw collider events, its
 * typed component events and the objects it tracks as inside. Raw events come per collider; a
 * typed enter comes with an object's first contact and the exit with its last. StepPhysics brings
 * the contact messages, while plain driver steps give the relay's periodic check time to find
 * objects that went without one. Taking the watcher's lines empties them, so a check sees what
 * came since the last take.
 */
#include "Core/Components/Collisions/CollisionHandleComponent.h"
#include "Core/Components/Collisions/RelayTestSupport.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/SphereCollider.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace RelayTests {
namespace {

using Core::Components::Collisions::CollisionHandleComponent;
using Watcher = RelayWatcher<Engine::Collider>;

// `center` is an offset from the object's position, which lets a test spread several spheres over
// one object.
Engine::SphereCollider* AddSphere(Engine::GameObject& object, float radius, Engine::Vector3 center = {},
                                  bool trigger = false) {
    auto* sphere = object.AddComponent<Engine::SphereCollider>();
    sphere->SetRadius(radius);
    sphere->SetCenter(center);
    sphere->SetIsTrigger(trigger);
    return sphere;
}

// A zone with a unit trigger sphere at the origin, its relay, and a watcher of it.
class CollisionHandleTest : public RelayTest {
  protected:
    // Initialised in this order, so the zone exists before its sphere and relay. The false leaves
    // out the Battler component.
    Engine::GameObject* zone = Object("Zone", {}, false);
    Engine::SphereCollider* volume = AddSphere(*zone, 1.0f, {}, true);
    CollisionHandleComponent* relay = zone->AddComponent<CollisionHandleComponent>();
    Watcher* watcher = Engine::GameObject::Create("Watcher")->AddComponent<Watcher>();

    CollisionHandleTest() { watcher->Watch(*relay); }

    // A solid sphere of radius 0.5 touches the unit zone while its centre is less than 1.5 from
    // the origin; the positions in the tests build on that.
    static Engine::GameObject* Bot(const std::string& name, Engine::Vector3 position, bool battler = true) {
        Engine::GameObject* bot = Object(name, position, battler);
        AddSphere(*bot, 0.5f);
        return bot;
    }
    // Objects have a Transform whatever else they carry, so this also counts those without a
    // Battler.
    std::size_t Inside() const { return relay->GetTriggers<Engine::Transform>().size(); }
};

// Throws from its exit handler for one object: a failing subscriber.
class FailingSubscriber : public Engine::Behaviour {
  public:
    std::string failFor;
    Engine::Ref<CollisionHandleComponent> relay;
    void Watch(CollisionHandleComponent& watched) {
        relay = &watched;
        watched.SubscribeToTriggerExit<Battler>(Engine::Bind(this, &FailingSubscriber::Exited));
        watched.RawTriggerEnter += Engine::Bind(this, &FailingSubscriber::RawEntered);
    }
    // The relay may be destroyed first, hence the reference that can be empty. The handlers are
    // bound anew and match those from Watch by object and method.
    void OnDestroy() override {
        if (CollisionHandleComponent* watched = relay.TryGet()) {
            watched->UnsubscribeFromTriggerExit<Battler>(Engine::Bind(this, &FailingSubscriber::Exited));
            watched->RawTriggerEnter -= Engine::Bind(this, &FailingSubscriber::RawEntered);
        }
    }
    void Exited(Battler& battler) { FailIf(battler.gameObject()); }
    void RawEntered(Engine::Collider& collider) { FailIf(collider.gameObject()); }

  private:
    void FailIf(const Engine::GameObject& object) const {
        if (object.name() == failFor) {
            throw std::runtime_error("subscriber failed for " + failFor);
        }
    }
};

TEST_F(CollisionHandleTest, EnterAndExitRaiseTheRawColliderThenHandTheSubscribedComponent) {
    Engine::GameObject* bot = Bot("Bot", {0.5f, 0, 0});
    Bot("Wall", {-0.5f, 0, 0}, false);
    Bot("Far", {5, 0, 0});
    StepPhysics();
    EXPECT_EQ(watcher->TakeRaw(), (Lines{"+Bot", "+Wall"}));
    EXPECT_EQ(watcher->TakeTyped(), (Lines{"+Bot"})) << "an object without the type raises the raw event only";
    const auto inside = relay->GetTriggers<Battler>();
    ASSERT_EQ(inside.size(), 1u);
    EXPECT_EQ(inside[0].TryGet(), bot->GetComponent<Battler>());

    bot->transform().SetPosition({5, 5, 0});
    StepPhysics();
    EXPECT_EQ(watcher->TakeRaw(), (Lines{"-Bot"}));
    EXPECT_EQ(watcher->TakeTyped(), (Lines{"-Bot"}));
    EXPECT_TRUE(relay->GetTriggers<Battler>().empty());
}

TEST_F(CollisionHandleTest, ObjectsGoneWithoutAnEndMessageAreSettledByTheCheck) {
    struct Case {
        const char* how;
        std::function<void(Engine::GameObject&)> leave;
        // The destroyed rows get one frame more for that reason.
        int withinFrames; // a destroyed object is released at the end of the next frame
        Lines raw;
        Lines typed;
    };
    const auto collider = [](Engine::GameObject& bot) { return bot.GetComponent<Engine::Collider>(); };
    // A deactivated or disabled collider still exists and can be handed to the raw event. A
    // destroyed one cannot, so those rows expect no raw line; if the whole object is destroyed,
    // its Battler is gone too and there is no typed line either.
    const Case cases[] = {
        {"deactivated", [](Engine::GameObject& bot) { bot.SetActive(false); }, 4, {"-Bot"}, {"-Bot"}},
        {"collider disabled",
         [&](Engine::GameObject& bot) { collider(bot)->SetEnabled(false); },
         4,
         {"-Bot"},
         {"-Bot"}},
        {"destroyed", [](Engine::GameObject& bot) { Engine::Object::Destroy(&bot); }, 5, {}, {}},
        {"collider destroyed",
         [&](Engine::GameObject& bot) { Engine::Object::Destroy(collider(bot)); },
         5,
         {},
         {"-Bot"}},
    };
    for (const Case& c : cases) {
        Engine::GameObject* bot = Bot("Bot", {0.2f, 0, 0});
        const Engine::Ref<Engine::GameObject> handle(bot); // some rows release the object
        StepPhysics();
        ASSERT_EQ(watcher->TakeTyped(), (Lines{"+Bot"})) << c.how;
        watcher->TakeRaw();

        c.leave(*bot);
        EXPECT_TRUE(driver.RunUntil([&] { return relay->ActiveTriggers().Count() == 0; }, c.withinFrames)) << c.how;
        // Extra frames in which a second exit for the same departure would show up.
        driver.Step(8);
        EXPECT_EQ(watcher->TakeRaw(), c.raw) << c.how;
        EXPECT_EQ(watcher->TakeTyped(), c.typed) << c.how;
        // In the row that destroyed the object, the handle is empty by now.
        Engine::Object::Destroy(handle.TryGet());
        driver.Step();
    }
    EXPECT_TRUE(driver.LogCapture().Texts(Engine::LogLevel::Error).empty());
}

TEST_F(CollisionHandleTest, CheckIntervalBoundsHowLongADeactivatedObjectStaysInside) {
    // 0 is served like 1, within a single frame.
    for (const int interval : {0, 1, 3, 6}) {
        relay->SetCheckIntervalInFrames(interval);
        Engine::GameObject* bot = Bot("Bot", {0.2f, 0, 0});
        StepPhysics();
        bot->SetActive(false);
        // The lines are not taken in this loop, so they pile up. Looking at the last one is
        // enough, because this row's +Bot follows the previous row's -Bot.
        EXPECT_TRUE(driver.RunUntil([&] { return !watcher->typed.empty() && watcher->typed.back() == "-Bot"; },
                                    std::max(interval, 1)))
            << "interval " << interval;
        Engine::Object::Destroy(bot);
        driver.Step();
    }
}

// The object is inside while any of its contacts lasts: whether it touches the zone with several
// colliders of its own or touches several trigger volumes of the zone.
TEST_F(CollisionHandleTest, ObjectWithSeveralContactsEntersOnceAndLeavesWithItsLastContact) {
    struct Case {
        const char* setup;
        bool secondColliderOnObject; // else a second trigger volume on the zone
        // The bot's x position with both contacts, with one of them and with none.
        float both;
        float one;
        float none;
    };
    // In the first row the bot's spheres sit at x and x + 1.2: -1 and 0.2 both touch, at -2 only
    // the one at -0.8 does, and -6 and -4.8 are both out of reach. In the second row the volumes
    // sit at 0 and 2: from 1 the bot touches both, from 2.8 only the second, from 10 neither.
    const Case cases[] = {
        {"two colliders on the object", true, -1.0f, -2.0f, -6.0f},
        {"two trigger volumes on the zone", false, 1.0f, 2.8f, 10.0f},
    };
    for (const Case& c : cases) {
        Engine::GameObject* bot = Bot("Bot", {c.both, 0, 0});
        if (c.secondColliderOnObject) {
            AddSphere(*bot, 0.5f, {1.2f, 0, 0});
        } else {
            // This volume stays on the zone, so a row added after this one would run with two
            // volumes.
            AddSphere(*zone, 1.0f, {2.0f, 0, 0}, true);
        }
        StepPhysics();
        EXPECT_EQ(watcher->TakeTyped(), (Lines{"+Bot"})) << c.setup;

        bot->transform().SetPosition({c.one, 0, 0});
        StepPhysics();
        EXPECT_EQ(watcher->TakeTyped(), Lines{}) << c.setup;
        EXPECT_EQ(relay->GetTriggers<Battler>().size(), 1u) << c.setup;

        bot->transform().SetPosition({c.none, 0, 0});
        StepPhysics();
        EXPECT_EQ(watcher->TakeTyped(), (Lines{"-Bot"})) << c.setup;
        EXPECT_EQ(relay->ActiveTriggers().Count(), 0u) << c.setup;
        Engine::Object::Destroy(bot);
        driver.Step();
    }
}

// Contacts that vanish or come back without the matching message must not keep an object
// inside after it has left.
TEST_F(CollisionHandleTest, ContactsLostOrRenewedWithoutMessagesStillEndWithOneExit) {
    struct Case {
        const char* how;
        std::function<void(Engine::GameObject& bot)> disturb;
    };
    // The bot at 0.2 is 0.2 from the first volume's centre and 0.3 from this one's, so it starts
    // with two contacts.
    Engine::SphereCollider* second = AddSphere(*zone, 1.0f, {0.5f, 0, 0}, true);
    const Case cases[] = {
        {"a second zone volume disabled while touched", [&](Engine::GameObject&) { second->SetEnabled(false); }},
        // touching both volumes, it also gets two end messages when it goes
        {"the object deactivated and back before the check",
         [&](Engine::GameObject& bot) {
             bot.SetActive(false);
             StepPhysics();
             bot.SetActive(true);
             StepPhysics();
         }},
    };
    // Far longer than the test, so that the exits come from contact messages and not from the
    // periodic check.
    relay->SetCheckIntervalInFrames(1000);
    for (const Case& c : cases) {
        // The first row leaves the second volume disabled; without this the next row would start
        // with one contact.
        second->SetEnabled(true);
        Engine::GameObject* bot = Bot("Bot", {0.2f, 0, 0});
        StepPhysics();
        ASSERT_EQ(watcher->TakeTyped(), (Lines{"+Bot"})) << c.how;

        c.disturb(*bot);
        StepPhysics();
        // Subscribers must not notice the disturbance: the object still touches the zone, so there
        // is neither an exit nor a second enter.
        EXPECT_EQ(watcher->TakeTyped(), Lines{}) << c.how;

        bot->transform().SetPosition({6, 0, 0});
        StepPhysics();
        EXPECT_EQ(watcher->TakeTyped(), (Lines{"-Bot"})) << c.how;
        EXPECT_EQ(relay->ActiveTriggers().Count(), 0u) << c.how;
        Engine::Object::Destroy(bot);
        driver.Step();
    }
}

TEST_F(CollisionHandleTest, ObjectDeactivatedWithSeveralCollidersLeavesOnceAndPartialLossKeepsItInside) {
    Engine::GameObject* bot = Bot("Bot", {0.2f, 0, 0});
    Engine::SphereCollider* second = AddSphere(*bot, 0.5f, {0.3f, 0, 0});
    StepPhysics();
    EXPECT_EQ(watcher->TakeRaw(), (Lines{"+Bot", "+Bot"}));
    EXPECT_EQ(watcher->TakeTyped(), (Lines{"+Bot"}));

    // The raw exit of this collider is reported, but the object stays inside through its first
    // one.
    second->SetEnabled(false);
    driver.Step(5);
    EXPECT_EQ(watcher->TakeRaw(), (Lines{"-Bot"}));
    EXPECT_EQ(watcher->TakeTyped(), Lines{}) << "one collider is still inside";

    bot->SetActive(false);
    driver.Step(5);
    EXPECT_EQ(watcher->TakeTyped(), (Lines{"-Bot"}));
    EXPECT_EQ(Inside(), 0u);
}

TEST_F(CollisionHandleTest, SwitchedOffRelayTracksNothingNewButStillServesExits) {
    // Its first sphere, 1.0 from the centre, touches the zone; the second, at 1.0 + 1.2 = 2.2,
    // does not.
    Engine::GameObject* pair = Bot("Pair", {1.0f, 0, 0}); // its second collider is outside
    AddSphere(*pair, 0.5f, {1.2f, 0, 0});
    StepPhysics();
    EXPECT_EQ(watcher->TakeTyped(), (Lines{"+Pair"}));

    // This is the relay's own switch and differs from SetEnabled(false): Pair stays tracked and no
    // exit is raised.
    relay->Disable();
    Engine::GameObject* late = Bot("Late", {0.2f, 0, 0});
    pair->transform().SetPosition({0, 0, 0}); // the second collider comes in unheard
    StepPhysics();
    EXPECT_EQ(watcher->TakeRaw(), (Lines{"+Pair"}));
    EXPECT_EQ(watcher->TakeTyped(), Lines{});
    EXPECT_EQ(Inside(), 1u);

    relay->Enable();
    // Late was never announced as entered, yet its departure is served in both raw and typed form.
    late->transform().SetPosition({5, 0, 0});
    StepPhysics();
    EXPECT_EQ(watcher->TakeRaw(), (Lines{"-Late"}));
    EXPECT_EQ(watcher->TakeTyped(), (Lines{"-Late"}));

    pair->SetActive(false);
    driver.Step(5);
    EXPECT_EQ(watcher->TakeTyped(), (Lines{"-Pair"})) << "also when one of its colliders came in unheard";
    EXPECT_EQ(relay->ActiveTriggers().Count(), 0u);
}

TEST_F(CollisionHandleTest, DisablingTheRelayLetsEveryObjectLeaveEvenPastAFailingSubscriber) {
    auto* failing = Engine::GameObject::Create("Failing")->AddComponent<FailingSubscriber>();
    // Subscribed after the fixture's watcher, whose handlers therefore run before the failing
    // ones.
    failing->Watch(*relay);
    Bot("Bot1", {0.2f, 0, 0});
    Bot("Bot2", {-0.2f, 0, 0});
    StepPhysics();
    watcher->TakeTyped();
    // Set after the bots have entered, because the same name check would otherwise already throw
    // from the raw enter handler.
    failing->failFor = "Bot1";

    // The exits are raised inside this call, with no step needed. The exception for Bot1 must
    // neither escape from it nor keep Bot2 from leaving.
    relay->SetEnabled(false);
    EXPECT_EQ(watcher->TakeTyped(), (Lines{"-Bot1", "-Bot2"}));
    EXPECT_EQ(relay->ActiveTriggers().Count(), 0u);
    EXPECT_TRUE(driver.LogCapture().Texts(Engine::LogLevel::Error).empty()) << "the disable pass stays silent";
}

TEST_F(CollisionHandleTest, FailingRawHandlerEndsThatEntryDispatchIsLoggedAndTheColliderStaysTracked) {
    auto* failing = Engine::GameObject::Create("Failing")->AddComponent<FailingSubscriber>();
    failing->Watch(*relay);
    // Set before the bot enters, so here it is the raw enter handler that throws.
    failing->failFor = "Bot";
    Engine::GameObject* bot = Bot("Bot", {0.2f, 0, 0});
    StepPhysics();
    EXPECT_EQ(watcher->TakeRaw(), (Lines{"+Bot"})) << "the watcher's raw handler came first";
    EXPECT_EQ(watcher->TakeTyped(), Lines{}) << "the typed handlers of that entry are not served";
    EXPECT_TRUE(LogHas(Engine::LogLevel::Error, "subscriber failed for Bot"));
    EXPECT_EQ(Inside(), 1u);

    bot->transform().SetPosition({5, 0, 0});
    StepPhysics();
    // The exit is served although the typed enter never was, because the collider stayed tracked.
    // The failing exit handler throws here as well, but the watcher has its line.
    EXPECT_EQ(watcher->TakeTyped(), (Lines{"-Bot"}));
}

TEST_F(CollisionHandleTest, CollisionContactsHandTheOtherObjectsComponentWithoutTracking) {
    // Placed at x 10 to stay clear of the fixture's zone, with a solid sphere so that it collides
    // instead of triggering.
    Engine::GameObject* body = Object("Body", {10, 0, 0}, false);
    AddSphere(*body, 0.5f);
    body->AddComponent<Engine::Rigidbody>();
    auto* solid = body->AddComponent<CollisionHandleComponent>();
    // Kept in variables so that the same handlers can be removed at the end. They write to the
    // watcher's typed lines, just like trigger events.
    const auto entered = Engine::Bind(watcher, &Watcher::Entered);
    const auto exited = Engine::Bind(watcher, &Watcher::Exited);
    solid->SubscribeToCollisionEnter<Battler>(entered);
    solid->SubscribeToCollisionExit<Battler>(exited);

    // Two spheres of radius 0.5 touch below a distance of 1, and 0.6 is well within that.
    Engine::GameObject* rock = Bot("Rock", {10.6f, 0, 0});
    StepPhysics();
    EXPECT_EQ(watcher->TakeTyped(), (Lines{"+Rock"}));
    // Rock is touching the body at this point, but collision contacts do not enter the set of
    // tracked triggers.
    EXPECT_TRUE(solid->GetTriggers<Battler>().empty());
    rock->transform().SetPosition({20, 0, 0});
    StepPhysics();
    EXPECT_EQ(watcher->TakeTyped(), (Lines{"-Rock"}));

    solid->Disable();
    rock->transform().SetPosition({10.6f, 0, 0});
    StepPhysics();
    EXPECT_EQ(watcher->TakeTyped(), Lines{}) << "the switch also stops collision contacts";
    // These subscriptions were made by the test and not through Watch, so the test removes them
    // itself.
    solid->UnsubscribeFromCollisionEnter<Battler>(entered);
    solid->UnsubscribeFromCollisionExit<Battler>(exited);
}

} // namespace
} // namespace RelayTests
