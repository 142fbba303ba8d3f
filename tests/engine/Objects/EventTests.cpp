/*
 * Pins how delegates are compared and how an event stores, removes and calls them. The two belong
 * together, because removal finds its handler through delegate equality. Handlers append names to
 * a vector local to the test, so the order of calls can be compared as a whole.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Objects/Event.h"

namespace {

struct Counter {
    // Points at the test's own vector and doesn't own it, so the vector has to outlive the
    // Counter.
    std::vector<std::string>* calls;
    std::string name;
    void OnFired(int) { calls->push_back(name); }
    void Other(int) { calls->push_back(name + "-other"); }
};

void FreeHandler(int) {}

TEST(DelegateIdentity, SameBoundMemberIsEqualFreshLambdaIsNot) {
    std::vector<std::string> calls;
    Counter a{&calls, "a"};
    Counter b{&calls, "b"};
    EXPECT_EQ(Engine::Bind(&a, &Counter::OnFired), Engine::Bind(&a, &Counter::OnFired));
    // Identity takes in both the object and the method: changing either one makes the delegates
    // unequal.
    EXPECT_FALSE(Engine::Bind(&a, &Counter::OnFired) == Engine::Bind(&b, &Counter::OnFired));
    EXPECT_FALSE(Engine::Bind(&a, &Counter::OnFired) == Engine::Bind(&a, &Counter::Other));
    EXPECT_EQ(Engine::Delegate<int>(&FreeHandler), Engine::Delegate<int>(&FreeHandler));

    // Each call builds a new delegate from the same lambda expression, and each gets its own
    // identity. To remove a lambda later, the caller must keep the delegate it added.
    auto make = [&] { return Engine::Delegate<int>([&](int) { calls.push_back("lambda"); }); };
    const auto first = make();
    EXPECT_FALSE(first == make());
    EXPECT_EQ(first, first);
}

TEST(ComponentEvent, DuplicatesAreCalledTwiceAndRemoveTakesTheMostRecent) {
    std::vector<std::string> calls;
    Counter a{&calls, "a"};
    Counter b{&calls, "b"};
    Engine::Event<int> fired;
    fired += Engine::Bind(&a, &Counter::OnFired);
    fired += Engine::Bind(&b, &Counter::OnFired);
    fired += Engine::Bind(&a, &Counter::OnFired);
    fired.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));

    calls.clear();
    // Taking the last match turns a, b, a into a, b; taking the first would leave b, a.
    fired -= Engine::Bind(&a, &Counter::OnFired);
    fired.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

TEST(ComponentEvent, InvocationWalksASnapshotAndAThrowReachesTheRaiser) {
    std::vector<std::string> calls;
    Counter late{&calls, "late"};
    Engine::Event<int> fired;
    // Declared before it is assigned, because the lambda refers to it by reference and reads it
    // only when invoked.
    Engine::Delegate<int> selfRemoving;
    selfRemoving = Engine::Delegate<int>([&](int) {
        calls.push_back("self");
        fired -= selfRemoving;
        fired += Engine::Bind(&late, &Counter::OnFired);
    });
    fired += selfRemoving;
    fired += Engine::Delegate<int>([&](int) { calls.push_back("second"); });
    fired.Invoke(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "second"}));

    // The list is now second, late, the thrower and never. The exception leaves Invoke at once, so
    // the last handler isn't reached.
    fired += Engine::Delegate<int>([](int) { throw std::runtime_error("handler failed"); });
    fired += Engine::Delegate<int>([&](int) { calls.push_back("never"); });
    calls.clear();
    EXPECT_THROW(fired.Invoke(0), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "late"}));
}

} // namespace
