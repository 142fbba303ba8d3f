// A canvas keeps the root it found: the kept root must follow every change that moves it.
#include <gtest/gtest.h>

#include "UITestSupport.h"

using Engine::Canvas;
using Engine::GameObject;

namespace {

class CanvasRootTest : public UITests::UITest {};

// Except after the Destroy, no frame is stepped between a change and its check, so the kept root
// has to be right as soon as the change is made.
TEST_F(CanvasRootTest, RootFollowsReparentingEnablingAddingAndDestroyingCanvases) {
    Canvas* inner = MakeCanvas("Inner");
    ASSERT_EQ(inner->rootCanvas(), inner);

    inner->transform().SetParent(&canvas->transform(), false);
    EXPECT_EQ(inner->rootCanvas(), canvas) << "re-parented under another canvas";
    EXPECT_FALSE(inner->isRootCanvas());

    // With the outer canvas disabled, the inner one becomes its own root although its parent is
    // unchanged.
    canvas->SetEnabled(false);
    EXPECT_EQ(inner->rootCanvas(), inner) << "the outer canvas disabled";
    canvas->SetEnabled(true);
    EXPECT_EQ(inner->rootCanvas(), canvas);

    auto* top = GameObject::CreateUI("Top");
    canvas->transform().SetParent(&top->transform(), false);
    EXPECT_EQ(inner->rootCanvas(), canvas) << "a plain object above changes nothing";
    auto* added = top->AddComponent<Canvas>();
    EXPECT_EQ(inner->rootCanvas(), added) << "a canvas added above";

    // Destruction takes effect with the stepped frame. The pointer must not be used after that.
    Engine::Object::Destroy(added);
    driver.Step(1);
    EXPECT_EQ(inner->rootCanvas(), canvas) << "the canvas above destroyed";

    inner->transform().SetParent(nullptr, false);
    EXPECT_EQ(inner->rootCanvas(), inner) << "taken out again";
}

} // namespace
