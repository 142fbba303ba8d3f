/*
 * Checks that a subscription token holds its handler's place on the event bus: the handler leaves
 * when its last token is reset, replaced or destroyed, or earlier if it is unsubscribed
 * explicitly. The fixture's Publish clears the call list, sends one Ping and returns the names
 * called, so each comparison shows who is subscribed at that moment. The bus sits behind a pointer
 * so that tests can destroy it while tokens are still alive.
 */
#include "Core/Services/Events/Impl/EventBus.h"
#include "Core/Services/Events/Subscription.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using Core::Services::Events::Subscription;
using Core::Services::Events::Impl::EventBus;

namespace {

struct Ping {};
struct Pong {};

struct Listener {
    std::vector<std::string>* calls;
    std::string name;
    void OnPing(Ping&) { calls->push_back(name); }
};

class SubscriptionTest : public ::testing::Test {
  protected:
    std::vector<std::string> Publish() {
        calls.clear();
        bus->Publish(Ping{});
        return calls;
    }
    // The caller has to keep the result, since a discarded token takes its handler away at once.
    Subscription Listen(Listener& listener) { return bus->Subscribe<Ping>(Engine::Bind(&listener, &Listener::OnPing)); }

    std::unique_ptr<EventBus> bus = std::make_unique<EventBus>();
    std::vector<std::string> calls;
    Listener a{&calls, "A"};
    Listener b{&calls, "B"};
    using Calls = std::vector<std::string>;
};

TEST_F(SubscriptionTest, HandlerStaysWhileItsTokenLivesAndLeavesWithIt) {
    {
        const Subscription token = Listen(a);
        EXPECT_TRUE(token.IsActive());
        EXPECT_EQ(Publish(), Calls{"A"});
    }
    EXPECT_EQ(Publish(), Calls{});
}

TEST_F(SubscriptionTest, MovesCarryTheHandlerAndAssignmentReleasesTheOldOne) {
    Subscription first = Listen(a);
    Subscription moved = std::move(first);
    first.Reset(); // moved from: holds nothing, leaves nothing
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(moved.IsActive());
    EXPECT_EQ(Publish(), Calls{"A"});

    // Listen runs before the assignment, so B is already subscribed when the old token releases A.
    moved = Listen(b);
    EXPECT_EQ(Publish(), Calls{"B"});

    Subscription target;
    target = std::move(moved);
    EXPECT_EQ(Publish(), Calls{"B"});
    // Assigning an empty token releases the handler just as Reset would.
    target = Subscription();
    EXPECT_EQ(Publish(), Calls{});
}

TEST_F(SubscriptionTest, EarlyResetLeavesAtOnceAndRepeatsSafely) {
    Subscription token = Listen(a);
    const Subscription other = Listen(b);
    token.Reset();
    EXPECT_FALSE(token.IsActive());
    EXPECT_EQ(Publish(), Calls{"B"});
    token.Reset();
    Subscription().Reset();
    EXPECT_EQ(Publish(), Calls{"B"});
}

// The bus ignores the duplicate; its token shares the first one's place, so replacing a token
// with a fresh one for the same handler keeps the handler instead of dropping it.
TEST_F(SubscriptionTest, DuplicateSubscriptionsShareOneHandler) {
    Subscription first = Listen(a);
    Subscription second = Listen(a);
    EXPECT_EQ(Publish(), Calls{"A"});
    first.Reset();
    EXPECT_EQ(Publish(), Calls{"A"}) << "the second token still holds it";
    // The right side is evaluated first, so for a moment two tokens hold the handler. Releasing
    // the old one leaves one, and the handler is never without a holder.
    second = Listen(a);
    EXPECT_EQ(Publish(), Calls{"A"}) << "replaced by a token for the same handler";
    second.Reset();
    EXPECT_EQ(Publish(), Calls{});
}

TEST_F(SubscriptionTest, TokensOfOtherTypesOrReceiversAreIndependent) {
    const Subscription ping = Listen(a);
    int pongs = 0;
    Subscription pong = bus->Subscribe<Pong>(Engine::Delegate<Pong&>([&](Pong&) { ++pongs; }));
    pong.Reset();
    bus->Publish(Pong{});
    EXPECT_EQ(pongs, 0);
    EXPECT_EQ(Publish(), Calls{"A"});
}

TEST_F(SubscriptionTest, TokenOutlivingItsBusNeverTouchesIt) {
    Subscription token = Listen(a);
    Subscription other = Listen(b);
    bus.reset();
    // The token was never reset; it is inactive because its bus is gone.
    EXPECT_FALSE(token.IsActive());
    token.Reset();
    Subscription moved = std::move(other);
    // Releases a token by assignment, a second way besides Reset to let go after the bus has gone.
    moved = Subscription();
    SUCCEED() << "released after the bus without reaching it";
}

// A handler's closure may own a token of its own: removing the handler releases that token while
// the bus is editing its table, which must neither corrupt the table nor reach a dying bus.
TEST_F(SubscriptionTest, TokenOwnedByAHandlerIsReleasedSafely) {
    auto makeOwner = [&] {
        // When makeOwner returns, only the closure stored by the bus still owns this token, so B
        // stays subscribed exactly as long as the Pong handler exists.
        auto inner = std::make_shared<Subscription>(Listen(b));
        return bus->Subscribe<Pong>(Engine::Delegate<Pong&>([inner](Pong&) {}));
    };

    Subscription outer = makeOwner();
    EXPECT_EQ(Publish(), Calls{"B"});
    // Removing the Pong handler destroys its closure and with it the inner token, which in turn
    // removes B's Ping handler from the same bus.
    outer.Reset();
    EXPECT_EQ(Publish(), Calls{}) << "the inner token went with the handler that owned it";

    const Subscription cleared = makeOwner();
    bus->ClearAllSubscriptions();
    EXPECT_EQ(Publish(), Calls{});

    // This token outlives the bus, so its own release at the end of the test finds no bus either.
    const Subscription kept = makeOwner();
    bus.reset(); // the inner token goes while the bus is destroyed
}

TEST_F(SubscriptionTest, ReleasedDuringPublishTheHandlerStillRunsThisOnce) {
    // Declared before the handler that captures it, but filled only after that handler is
    // subscribed, so that B runs second.
    Subscription second;
    const Subscription first = bus->Subscribe<Ping>(Engine::Delegate<Ping&>([&](Ping&) {
        calls.push_back("first");
        second.Reset();
    }));
    second = Listen(b);
    // The publish goes on with the handlers it started with, so B is still called after its token
    // is reset; the next publish leaves it out.
    EXPECT_EQ(Publish(), (Calls{"first", "B"}));
    EXPECT_EQ(Publish(), Calls{"first"});
}

TEST_F(SubscriptionTest, ExplicitUnsubscribeRemovesTheHandlerWhateverTokensHoldIt) {
    Subscription token = Listen(a);
    // The token is still alive here, yet it no longer keeps the handler subscribed.
    bus->Unsubscribe<Ping>(Engine::Bind(&a, &Listener::OnPing));
    EXPECT_EQ(Publish(), Calls{});
    const Subscription again = Listen(a);
    // The old token belongs to the earlier subscription, so resetting it must leave the new one
    // alone even though both name the same handler.
    token.Reset();
    EXPECT_EQ(Publish(), Calls{"A"}) << "subscribed again, held by the new token";
}

} // namespace
