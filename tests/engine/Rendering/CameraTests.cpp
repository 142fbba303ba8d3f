/*
 * Checks the camera's conversions between screen, viewport and world, the choice of the main
 * camera, and how a virtual camera moves it. Most expected values are worked out for a camera 10
 * units above the plane y = 0 on a 540 by 960 screen. The fixture sets that resolution before each
 * test and restores the defaults afterwards, because Screen is shared state. MakeTopDown builds
 * the cameras, and OnGround turns a ray into a point that can be compared.
 */
#include "Math/MathTestHelpers.h"
#include "Support/EngineTest.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Screen.h"
#include "engine/Rendering/VirtualCamera.h"

#include <gtest/gtest.h>
#include <vector>

using namespace Engine;
using MathTest::Near;

namespace {

class CameraTest : public EngineTests::EngineTest {
  protected:
    void SetUp() override { Screen::SetResolution(540, 960); }
    void TearDown() override { Screen::ResetToDefaults(); }

    // Ten units above the ground plane, looking straight down: screen up is world +Z.
    Camera* MakeTopDown(bool orthographic) {
        auto* object = GameObject::Create("Camera");
        // The tag makes this camera a candidate for Camera::main, which the last two tests depend
        // on.
        object->SetTag(Camera::kMainCameraTag);
        object->transform().SetPosition({0.0f, 10.0f, 0.0f});
        object->transform().SetEulerAngles({90.0f, 0.0f, 0.0f});
        auto* camera = object->AddComponent<Camera>();
        camera->SetOrthographic(orthographic);
        // The size is half the visible height, so the top edge of the screen maps to z = 5. It
        // matters for the orthographic case, the field of view for the perspective one.
        camera->SetOrthographicSize(5.0f);
        camera->SetFieldOfView(90.0f);
        return camera;
    }

    // Solves origin.y + t * direction.y = 0 for t. Straight down from height 10 that is -10 / -1 =
    // 10. The ray must not run parallel to the ground, or the divisor is zero.
    static Vector3 OnGround(const Ray& ray) {
        const float distance = -ray.origin().y / ray.direction().y;
        return ray.GetPoint(distance);
    }
};

struct GroundCase {
    Vector2 screen;
    Vector3 ground;
};

TEST_F(CameraTest, OrthographicScreenPointsMapOntoTheGroundPlane) {
    const Camera* camera = MakeTopDown(true);
    // Half the width is half the height times the aspect ratio: 5 * 540 / 960 = 2.8125.
    const float halfWidth = 5.0f * 540.0f / 960.0f;
    const std::vector<GroundCase> cases = {
        {{270.0f, 480.0f}, {0.0f, 0.0f, 0.0f}},
        {{270.0f, 960.0f}, {0.0f, 0.0f, 5.0f}},
        {{540.0f, 480.0f}, {halfWidth, 0.0f, 0.0f}},
        {{0.0f, 0.0f}, {-halfWidth, 0.0f, -5.0f}},
    };
    for (const GroundCase& test : cases) {
        // The third coordinate is the distance in front of the camera. It equals the camera's
        // height, so the point lies on the ground.
        EXPECT_TRUE(Near(camera->ScreenToWorldPoint({test.screen.x, test.screen.y, 10.0f}), test.ground, 1e-4f));
        EXPECT_TRUE(Near(OnGround(camera->ScreenPointToRay(test.screen)), test.ground, 1e-4f));
    }
}

TEST_F(CameraTest, PerspectiveRaysThroughScreenPointsHitTheGroundWhereExpected) {
    const Camera* camera = MakeTopDown(false);
    // A 90-degree vertical view from 10 units up covers 10 units each way vertically.
    const float halfWidth = 10.0f * 540.0f / 960.0f;
    // Here half the width is 5.625. The last point lies halfway from the centre to the left and
    // bottom edges, so it lands at x = -2.8125 and z = -5.
    const std::vector<GroundCase> cases = {
        {{270.0f, 480.0f}, {0.0f, 0.0f, 0.0f}},
        {{270.0f, 960.0f}, {0.0f, 0.0f, 10.0f}},
        {{540.0f, 480.0f}, {halfWidth, 0.0f, 0.0f}},
        {{135.0f, 240.0f}, {-halfWidth / 2.0f, 0.0f, -5.0f}},
    };
    for (const GroundCase& test : cases) {
        EXPECT_TRUE(Near(OnGround(camera->ScreenPointToRay(test.screen)), test.ground, 1e-3f));
        EXPECT_TRUE(Near(camera->ScreenToWorldPoint({test.screen.x, test.screen.y, 10.0f}), test.ground, 1e-3f));
    }
}

TEST_F(CameraTest, WorldToScreenPointInvertsScreenToWorldPoint) {
    const std::vector<Vector3> points = {{0.0f, 0.0f, 0.0f}, {1.5f, 0.0f, -2.0f}, {-2.0f, 3.0f, 1.0f}};
    for (const bool orthographic : {true, false}) {
        Camera* camera = MakeTopDown(orthographic);
        camera->transform().SetEulerAngles({60.0f, 30.0f, 0.0f}); // tilted as well as turned
        for (const Vector3& point : points) {
            // The screen point keeps its depth in z, which is what makes the way back unique; x
            // and y alone would give only a ray.
            const Vector3 screen = camera->WorldToScreenPoint(point);
            EXPECT_TRUE(Near(camera->ScreenToWorldPoint(screen), point, 1e-3f));
            const Vector3 viewport = camera->WorldToViewportPoint(point);
            EXPECT_TRUE(Near(camera->ViewportToWorldPoint(viewport), point, 1e-3f));
        }
        Object::Destroy(&camera->gameObject());
        // The step lets the removal go through before the camera for the next projection is made.
        driver.Step();
    }
}

TEST_F(CameraTest, MainIsTheFirstActiveEnabledCameraTaggedMainCamera) {
    // The untagged and the disabled camera are created before the expected one, so a search that
    // ignored the tag or the enabled state would return the wrong camera.
    GameObject::Create("Untagged")->AddComponent<Camera>();
    Camera* disabled = MakeTopDown(true);
    disabled->SetEnabled(false);
    Camera* tagged = MakeTopDown(false);
    MakeTopDown(false);

    EXPECT_EQ(Camera::main(), tagged);
    tagged->gameObject().SetActive(false);
    EXPECT_NE(Camera::main(), tagged);
    EXPECT_NE(Camera::main(), disabled);
}

TEST_F(CameraTest, LiveVirtualCameraMovesTheMainCameraToItsFollowTargetAndFacesItsLookAtTarget) {
    Camera* camera = MakeTopDown(false);
    auto* target = GameObject::Create("Target");
    target->transform().SetPosition({3.0f, 0.0f, 4.0f});
    auto* low = GameObject::Create("Low")->AddComponent<VirtualCamera>();
    // Rig keeps its default priority and still drives the camera, so that default must not rank
    // below 1.
    low->SetPriority(1);
    auto* rig = GameObject::Create("Rig")->AddComponent<VirtualCamera>();
    rig->SetFollow(&target->transform());
    rig->SetLookAt(&target->transform());
    rig->SetFollowOffset({0.0f, 8.0f, -6.0f});

    driver.Step();

    // The target at (3, 0, 4) plus the offset (0, 8, -6) gives (3, 8, -2). Looking back at the
    // target is the direction (0, -8, 6), which has length 10 and normalises to (0, -0.8, 0.6).
    EXPECT_TRUE(Near(camera->transform().position(), {3.0f, 8.0f, -2.0f}, 1e-4f));
    EXPECT_TRUE(Near(camera->transform().forward(), Vector3(0.0f, -8.0f, 6.0f).normalized(), 1e-4f));
}

} // namespace
