/*
 * Checks small helpers for comparing and splitting strings, testing for null or empty containers
 * and stopping coroutines. The coroutine test uses the game fixture because it needs a frame to
 * pass after the object is destroyed.
 */
#include <gtest/gtest.h>

#include "Core/Extensions/BehaviourExtensions.h"
#include "Core/Extensions/CoreExtensions.h"
#include "Core/Extensions/StringExtensions.h"
#include "Support/GameTest.h"

using namespace Core::Extensions;

namespace {

TEST(StringExtensions, EqualsIgnoreCaseFoldsLettersOnly) {
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    // The trailing space in the second pair must count as a difference, since nothing is trimmed.
    for (const Case& c : {Case{"Tower_Cannon", "tower_CANNON", true}, Case{"gold", "Gold ", false},
                          Case{"", "", true}, Case{"a1", "A1", true}, Case{"ab", "ac", false}}) {
        EXPECT_EQ(StringExtensions::EqualsIgnoreCase(std::string_view(c.a), std::string_view(c.b)), c.equal) << c.a << " / " << c.b;
    }
    // Two missing strings are equal, but a missing string differs from an empty one.
    EXPECT_TRUE(StringExtensions::EqualsIgnoreCase(std::optional<std::string>(), std::optional<std::string>()));
    EXPECT_FALSE(StringExtensions::EqualsIgnoreCase(std::optional<std::string>(), std::optional<std::string>("")));
}

TEST(StringExtensions, ReplaceFirstReplacesOnlyTheFirstOccurrence) {
    EXPECT_EQ(StringExtensions::ReplaceFirst("{0} of {0}", "{0}", "3"), "3 of {0}");
    EXPECT_EQ(StringExtensions::ReplaceFirst("none here", "{0}", "3"), "none here");
    // Two separators in a row give an empty element between them instead of being merged.
    EXPECT_EQ(StringExtensions::ToList("a||b", "|"), (std::vector<std::string>{"a", "", "b"}));
}

TEST(CoreExtensions, IsNullOrEmptyOfMissingEmptyAndOneMissingElement) {
    const std::vector<int>* missing = nullptr;
    EXPECT_TRUE(CoreExtensions::IsNullOrEmpty(missing));
    EXPECT_TRUE(CoreExtensions::IsNullOrEmpty(std::vector<int>{}));
    // The container's size decides, not its contents, so a single null element is enough to make
    // it non-empty.
    EXPECT_FALSE(CoreExtensions::IsNullOrEmpty(std::vector<const int*>{nullptr}));
}

class Looper : public Engine::Behaviour {
public:
    // Never finishes by itself, so when it is no longer running something else must have ended it.
    Engine::Routine Loop() {
        while (true) {
            co_await Engine::WaitForNextFrame();
        }
    }
};

using BehaviourExtensionsTest = GameTests::GameTest;

TEST_F(BehaviourExtensionsTest, StopCoroutineSafeIgnoresDestroyedComponentsAndMissingRoutines) {
    Engine::Ref<Looper> looper = Engine::GameObject::Create("L")->AddComponent<Looper>();
    Engine::Coroutine none;
    BehaviourExtensions::StopCoroutineSafe(looper, none);
    Engine::Coroutine running = looper->StartCoroutine(looper->Loop());
    Engine::Object::Destroy(&looper->gameObject());
    driver.Step();
    // The reference now points to a destroyed component, and the stop must cope with that without
    // throwing.
    EXPECT_NO_THROW(BehaviourExtensions::StopCoroutineSafe(looper, running));
    EXPECT_FALSE(running.IsRunning());
}

} // namespace
