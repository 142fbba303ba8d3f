/*
 * Checks the arithmetic that turns anchors, pivot, position and size into rects, and its agreement
 * with transforms, canvas scale and cameras. Elements are placed under a canvas on a 400 x 300
 * screen, whose centre is (200, 150). RectLayout results can be read straight after a setter.
 * Transform positions are read after ForceUpdateCanvases or a stepped frame has brought both sides
 * into line.
 */
#include "Math/MathTestHelpers.h"
#include "UITestSupport.h"
#include "engine/Rendering/Camera.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/RectLayout.h"

#include <gtest/gtest.h>
#include <vector>

using namespace Engine;
using MathTest::Near;

namespace {

class RectLayoutTest : public UITests::UITest {};

// One element's settings with both expected rects. The first is relative to the pivot and does not
// change with position; the second has the origin at the screen's bottom left.
struct RectCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect rect;       // around the pivot
    Rect screenRect; // on the 400 x 300 screen
};

// In the first case the pivot lands at (200 + 10, 150 + 20) = (210, 170), and half the size off
// gives (160, 145). With stretched anchors sizeDelta is added to the parent's size: 400 - 20 = 380
// and 300 - 40 = 260. In the last case the pivot is at 400 - 10 = 390, so the left edge is 390 -
// 80 = 310.
TEST_F(RectLayoutTest, RectFollowsAnchorsPivotPositionAndSize) {
    const std::vector<RectCase> cases = {
        {"point anchors at the centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10.0f, 20.0f},
         {100.0f, 50.0f},
         {-50.0f, -25.0f, 100.0f, 50.0f},
         {160.0f, 145.0f, 100.0f, 50.0f}},
        {"stretched with margins",
         {0.0f, 0.0f},
         {1.0f, 1.0f},
         {0.5f, 0.5f},
         {0.0f, 0.0f},
         {-20.0f, -40.0f},
         {-190.0f, -130.0f, 380.0f, 260.0f},
         {10.0f, 20.0f, 380.0f, 260.0f}},
        {"bottom-left corner",
         {0.0f, 0.0f},
         {0.0f, 0.0f},
         {0.0f, 0.0f},
         {5.0f, 5.0f},
         {50.0f, 50.0f},
         {0.0f, 0.0f, 50.0f, 50.0f},
         {5.0f, 5.0f, 50.0f, 50.0f}},
        {"top bar stretched across",
         {0.0f, 1.0f},
         {1.0f, 1.0f},
         {0.5f, 1.0f},
         {0.0f, 0.0f},
         {0.0f, 60.0f},
         {-200.0f, -60.0f, 400.0f, 60.0f},
         {0.0f, 240.0f, 400.0f, 60.0f}},
        {"right edge, pivot right",
         {1.0f, 0.5f},
         {1.0f, 0.5f},
         {1.0f, 0.5f},
         {-10.0f, 0.0f},
         {80.0f, 40.0f},
         {-80.0f, -20.0f, 80.0f, 40.0f},
         {310.0f, 130.0f, 80.0f, 40.0f}},
    };
    for (const RectCase& test : cases) {
        SCOPED_TRACE(test.name);
        RectTransform& rect = Element("E", root());
        rect.SetAnchorMin(test.anchorMin);
        rect.SetAnchorMax(test.anchorMax);
        rect.SetPivot(test.pivot);
        rect.SetAnchoredPosition(test.anchoredPosition);
        rect.SetSizeDelta(test.sizeDelta);
        // No frame passes between the setters and these reads, so both rects must come from the
        // current values.
        EXPECT_EQ(RectLayout::GetRect(rect), test.rect);
        EXPECT_EQ(RectLayout::GetScreenRect(rect), test.screenRect);
        // Removes the element before the next case adds its own under the same root.
        Object::Destroy(&rect.gameObject());
        driver.Step();
    }
}

TEST_F(RectLayoutTest, ChildRectsFollowTheirParentsAndTheCanvasScale) {
    auto* scaler = canvas->gameObject().AddComponent<CanvasScaler>();
    scaler->SetScaleFactor(2.0f); // the canvas is 200 x 150 units
    RectTransform& panel = Element("Panel", root(), {}, {100.0f, 50.0f});
    // Stretched over the panel with a size of -10, so it is 90 x 40 units.
    RectTransform& fill = Element("Fill", panel, {}, {-10.0f, -10.0f});
    fill.SetAnchorMin({0.0f, 0.0f});
    fill.SetAnchorMax({1.0f, 1.0f});

    EXPECT_EQ(RectLayout::GetRect(root()), Rect(-100.0f, -75.0f, 200.0f, 150.0f));
    EXPECT_EQ(RectLayout::GetRect(fill), Rect(-45.0f, -20.0f, 90.0f, 40.0f));
    // The scale of 2 turns 90 x 40 units into 180 x 80 pixels, centred on the screen: 200 - 90 =
    // 110 and 150 - 40 = 110.
    EXPECT_EQ(RectLayout::GetScreenRect(fill), Rect(110.0f, 110.0f, 180.0f, 80.0f));
}

TEST_F(RectLayoutTest, TransformPositionsAgreeWithTheLayoutBothWays) {
    RectTransform& panel = Element("Panel", root(), {50.0f, -30.0f});
    // Brings the transform up to date without a frame. The panel is then at (200 + 50, 150 - 30) =
    // (250, 120).
    Canvas::ForceUpdateCanvases();
    EXPECT_TRUE(Near(panel.position(), {250.0f, 120.0f, 0.0f}));

    // Code that moves the element by its transform (a tween) moves its anchored position.
    panel.SetPosition({100.0f, 100.0f, 0.0f});
    driver.Step();
    // The moved transform is read back as an offset from the anchor in the screen's centre: 100 -
    // 200 = -100 and 100 - 150 = -50.
    EXPECT_EQ(panel.anchoredPosition(), Vector2(-100.0f, -50.0f));
    EXPECT_TRUE(Near(panel.position(), {100.0f, 100.0f, 0.0f}));

    // And a new anchored position moves the transform.
    panel.SetAnchoredPosition({0.0f, 0.0f});
    driver.Step();
    EXPECT_TRUE(Near(panel.position(), {200.0f, 150.0f, 0.0f}));
}

TEST_F(RectLayoutTest, ScreenPointsMapIntoAnElementEvenWhenItIsRotatedAndScaled) {
    RectTransform& panel = Element("Panel", root(), {0.0f, 0.0f}, {100.0f, 40.0f});
    // Turned by 90 degrees and doubled, the 100 x 40 panel covers x 160..240 and y 50..250 on the
    // screen.
    panel.SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    panel.SetLocalScale({2.0f, 2.0f, 1.0f});
    Canvas::ForceUpdateCanvases();

    Vector2 local;
    // The point is 100 pixels above the centre. Undoing the scale gives 50, and undoing the
    // rotation turns up into right, hence (50, 0).
    ASSERT_TRUE(RectLayout::ScreenPointToLocalPointInRectangle(panel, {200.0f, 250.0f}, local));
    EXPECT_TRUE(Near(Vector3(local), {50.0f, 0.0f, 0.0f}, 1e-3f));
    // Both points would give the opposite answer if the rotation were ignored: the panel would
    // then cover x 100..300 and y 110..190.
    EXPECT_TRUE(RectLayout::RectangleContainsScreenPoint(panel, {200.0f, 240.0f}));
    EXPECT_FALSE(RectLayout::RectangleContainsScreenPoint(panel, {260.0f, 150.0f}));
}

TEST_F(RectLayoutTest, CameraCanvasLandsOnTheScreenWhereAnOverlayWould) {
    RectTransform& panel = Element("Panel", root(), {60.0f, -40.0f}, {120.0f, 80.0f});
    // Must be read before the loop switches the render mode, as it is the reference for both
    // projections: the panel at (200, 70), 120 x 80.
    const Rect overlay = RectLayout::GetScreenRect(panel);
    for (const bool orthographic : {false, true}) {
        auto* cameraObject = GameObject::Create("Camera");
        // An off-centre, tilted camera makes sure that the canvas really follows it; at the origin
        // with no rotation, a canvas that ignored the camera's pose could still match.
        cameraObject->transform().SetPosition({3.0f, 5.0f, -2.0f});
        cameraObject->transform().SetEulerAngles({30.0f, 20.0f, 0.0f});
        auto* camera = cameraObject->AddComponent<Camera>();
        camera->SetOrthographic(orthographic);
        canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
        canvas->SetPlaneDistance(12.0f);
        // The canvas has to be placed in front of the new camera before its transforms are read
        // below.
        Canvas::ForceUpdateCanvases();

        const Rect seen = RectLayout::GetScreenRect(panel);
        EXPECT_NEAR(seen.x, overlay.x, 1e-2f);
        EXPECT_NEAR(seen.y, overlay.y, 1e-2f);
        EXPECT_NEAR(seen.width, overlay.width, 1e-2f);
        EXPECT_NEAR(seen.height, overlay.height, 1e-2f);
        // The element's transform sits on the camera's plane, in front of it.
        EXPECT_NEAR(camera->WorldToScreenPoint(panel.position()).z, 12.0f, 1e-3f);
        Object::Destroy(cameraObject);
        driver.Step();
    }
}

} // namespace
