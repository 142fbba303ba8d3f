/*
 * Checks two small helpers: one writes sorting orders through a tree of game objects, the other
 * makes choices by chance. The first test builds a small hierarchy with an inactive child and
 * applies both modes in turn, so the second call starts from the orders left by the first. The
 * chance test also checks when no random number is used up.
 */
#include <gtest/gtest.h>

#include "Core/Services/Utils/RenderOrderUtil.h"
#include "Core/Services/Utils/RandomOption.h"
#include "Support/GameTest.h"
#include "engine/Math/Random.h"
#include "engine/Rendering/SortingGroup.h"
#include "engine/Rendering/SpriteRenderer.h"

using namespace Core::Services::Utils;
using Engine::GameObject;

namespace {

using RenderOrderUtilTest = GameTests::GameTest;

TEST_F(RenderOrderUtilTest, DepthOffsetsFollowChildIndexesInactiveChildrenIncluded) {
    auto* root = GameObject::Create("Root");
    auto* first = GameObject::Create("First", &root->transform());
    auto* second = GameObject::Create("Second", &root->transform());
    auto* grandchild = GameObject::Create("Grandchild", &second->transform());
    first->SetActive(false);
    auto* r0 = root->AddComponent<Engine::SpriteRenderer>();
    auto* r1 = first->AddComponent<Engine::SpriteRenderer>();
    auto* r2 = second->AddComponent<Engine::SortingGroup>();
    auto* r3 = grandchild->AddComponent<Engine::SpriteRenderer>();

    RenderOrderUtil::SetSortingOrderForAllRenderers(root->transform(), 1000, true);
    EXPECT_EQ(r0->sortingOrder(), 1000);
    // First is inactive but still gets its own order, which is why its sibling Second ends up at
    // 1002 and not 1001.
    EXPECT_EQ(r1->sortingOrder(), 1001);
    EXPECT_EQ(r2->sortingOrder(), 1002);
    EXPECT_EQ(r3->sortingOrder(), 1003);

    RenderOrderUtil::SetSortingOrderForAllRenderers(root->transform(), 7, false);
    EXPECT_EQ(r0->sortingOrder(), 7);
    EXPECT_EQ(r1->sortingOrder(), 1001) << "inactive objects keep their order";
    // Without the depth offsets the grandchild gets the same 7 as the root.
    EXPECT_EQ(r3->sortingOrder(), 7);
}

TEST(RandomOption, PercentagesMustSumToAHundredAndHighChancesNeedNoDraw) {
    // The percentages add up to 99, not 100, so the answer is index 0 instead of an error or a
    // random pick.
    EXPECT_EQ(RandomOption::GetRandomItem({50.0f, 49.0f}), 0);
    const int pick = RandomOption::GetRandomItem({50.0f, 50.0f});
    EXPECT_TRUE(pick == 0 || pick == 1);
    // Reads the first value of a seed and then seeds again: a draw inside either call would move
    // the sequence on, and the last comparison would fail.
    Engine::Random::InitState(3);
    const float next = Engine::Random::value();
    Engine::Random::InitState(3);
    EXPECT_TRUE(RandomOption::RandomTrueOrFalse(99.0f));
    EXPECT_TRUE(RandomOption::ShouldActivate(1.0f));
    EXPECT_EQ(Engine::Random::value(), next) << "no draw was taken";
}

} // namespace
