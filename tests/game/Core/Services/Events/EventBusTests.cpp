/*
 * Checks an event bus keyed by event type: duplicate subscriptions, failing handlers, changes made
 * during a publish and nested publishes. Listeners append their names to a list in the fixture,
 * which shows both who ran and in what order. A capture sink collects the log, since a failing
 * handler shows up there and not as an exception from Publish. The tests keep every token in a
 * variable, because dropping it would remove the handler.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Services/Events/Impl/EventBus.h"
#include "engine/Platform/Log.h"

using Core::Services::Events::Impl::EventBus;

namespace {

struct Ping {
    int value = 0;
};
struct BasePing {};
struct DerivedPing : BasePing {};
namespace Outer {
// Shares its simple name with the other Ping, to show that the bus tells the two types apart.
struct Ping {};
}

struct Listener {
    std::vector<std::string>* calls;
    std::string name;
    void OnPing(Ping&) { calls->push_back(name); }
    void OnOuter(Outer::Ping&) { calls->push_back(name + "-outer"); }
    void Fail(Ping&) { throw std::runtime_error("listener broke"); }
};

class EventBusTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsoleEnabled(false);
        Engine::Log::AddSink(log);
    }
    void TearDown() override {
        Engine::Log::RemoveSink(log);
        Engine::Log::SetConsoleEnabled(true);
    }

    EventBus bus;
    std::vector<std::string> calls;
    Listener a{&calls, "A"};
    Listener b{&calls, "B"};
    Listener c{&calls, "C"};
    std::shared_ptr<Engine::CaptureLogSink> log = std::make_shared<Engine::CaptureLogSink>();
};

TEST_F(EventBusTest, DuplicateSubscriptionIsIgnoredAndOneUnsubscribeRemovesIt) {
    const auto first = bus.Subscribe<Ping>(Engine::Bind(&a, &Listener::OnPing));
    const auto second = bus.Subscribe<Ping>(Engine::Bind(&a, &Listener::OnPing));
    bus.Publish(Ping{});
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
    // One removal is enough although two tokens for this handler are still held.
    bus.Unsubscribe<Ping>(Engine::Bind(&a, &Listener::OnPing));
    bus.Publish(Ping{});
    EXPECT_EQ(calls.size(), 1u);
    bus.Unsubscribe<Ping>(Engine::Bind(&b, &Listener::OnPing)); // never subscribed: silent
    EXPECT_TRUE(log->Lines().empty());
}

TEST_F(EventBusTest, FailingHandlerIsLoggedWithTheSimpleTypeNameAndOthersStillRun) {
    const auto subscriptionA = bus.Subscribe<Ping>(Engine::Bind(&a, &Listener::OnPing));
    // Placed between two working listeners, so C would be missing if the exception ended the
    // publish.
    const auto subscriptionB = bus.Subscribe<Ping>(Engine::Bind(&b, &Listener::Fail));
    const auto subscriptionC = bus.Subscribe<Ping>(Engine::Bind(&c, &Listener::OnPing));
    bus.Publish(Ping{});
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "C"}));
    const auto errors = log->Texts(Engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    // Both the event type and the exception type are logged without their namespaces.
    EXPECT_EQ(errors[0], "Error handling event of type Ping: runtime_error: listener broke");
}

TEST_F(EventBusTest, PublishWalksASnapshot) {
    // A unsubscribes itself and B and subscribes C: this publish still calls B, not C.
    Core::Services::Events::Subscription subscriptionC;
    // Kept in a variable because Unsubscribe needs an equal delegate, and a newly written closure
    // would not match.
    Engine::Delegate<Ping&> first([&](Ping&) {
        calls.push_back("first");
        bus.Unsubscribe<Ping>(Engine::Bind(&b, &Listener::OnPing));
        // The token is stored outside the handler; a local one would remove C again as soon as the
        // handler returned.
        subscriptionC = bus.Subscribe<Ping>(Engine::Bind(&c, &Listener::OnPing));
    });
    const auto subscriptionFirst = bus.Subscribe<Ping>(first);
    const auto subscriptionB = bus.Subscribe<Ping>(Engine::Bind(&b, &Listener::OnPing));
    bus.Publish(Ping{});
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "B"}));
    // The first handler is still subscribed at this point and would otherwise run again in the
    // next publish.
    bus.Unsubscribe<Ping>(first);
    calls.clear();
    bus.Publish(Ping{});
    EXPECT_EQ(calls, (std::vector<std::string>{"C"}));
}

TEST_F(EventBusTest, KeysAreTheNamedTypeNotTheRuntimeClassOrTheSimpleName) {
    int baseCalls = 0;
    int derivedCalls = 0;
    const auto base = bus.Subscribe<BasePing>(Engine::Delegate<BasePing&>([&](BasePing&) { ++baseCalls; }));
    const auto derivedSubscription =
        bus.Subscribe<DerivedPing>(Engine::Delegate<DerivedPing&>([&](DerivedPing&) { ++derivedCalls; }));
    DerivedPing derived;
    // The object is a DerivedPing, but the named type BasePing picks the handlers.
    bus.Publish<BasePing>(derived);
    EXPECT_EQ(baseCalls, 1);
    EXPECT_EQ(derivedCalls, 0);

    const auto outer = bus.Subscribe<Outer::Ping>(Engine::Bind(&a, &Listener::OnOuter));
    bus.Publish(Ping{});
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventBusTest, HandlersShareTheEventObjectAndMayPublishReentrantly) {
    std::vector<int> seen;
    const auto outerHandler = bus.Subscribe<Ping>(Engine::Delegate<Ping&>([&](Ping& p) {
        seen.push_back(p.value);
        // Ends the nesting: events 0 and 1 publish a successor, event 2 does not.
        if (p.value < 2) {
            Ping inner{p.value + 1};
            bus.Publish(inner);
        }
        p.value += 10;
    }));
    const auto innerHandler = bus.Subscribe<Ping>(Engine::Delegate<Ping&>([&](Ping& p) { seen.push_back(p.value); }));
    Ping ping{0};
    bus.Publish(ping);
    // The first handler records 0, 1 and 2 on the way in. At 2 it adds 10 and the second handler
    // records 12; then the outer publishes resume, giving 11 and finally 10.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 12, 11, 10}));
    EXPECT_EQ(ping.value, 10);
}

TEST_F(EventBusTest, EmptyHandlerFailsAtEveryPublishAndIsLogged) {
    // An empty delegate is accepted here and fails only when called. It stays subscribed after
    // failing, so two publishes log two errors.
    const auto empty = bus.Subscribe<Ping>(Engine::Delegate<Ping&>());
    bus.Publish(Ping{});
    bus.Publish(Ping{});
    EXPECT_EQ(log->Texts(Engine::LogLevel::Error).size(), 2u);
}

} // namespace
