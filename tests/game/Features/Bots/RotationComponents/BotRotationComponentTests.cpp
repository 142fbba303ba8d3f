#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Features/Bots/RotationComponents/BotRotationComponent.h"
#include "Support/GameTest.h"
#include "engine/Math/Quaternion.h"
#include "engine/Time/Time.h"

using Features::Bots::RotationComponents::BotRotationComponent;

namespace {

class BotRotationComponentTest : public GameTests::GameTest {
protected:
    Engine::GameObject* body = Engine::GameObject::Create("Body");
    BotRotationComponent* rotation = body->AddComponent<BotRotationComponent>();

    void SetUp() override {
        rotation->SetRotationObject(&body->transform());
        driver.Step(1); // a frame's delta for the turns
    }
    float Yaw() const { return body->transform().eulerAngles().y; }
};

TEST_F(BotRotationComponentTest, TurnsAboutTheVerticalAxisAtMostTheSpeedTimesTheFrame) {
    struct Case {
        float speed;            // degrees per second
        Engine::Vector3 facing; // direction asked for
        float expectedYaw;      // after one call from yaw 0
    };
    const float frame = Engine::Time::deltaTime();
    const std::vector<Case> cases = {
        {360.0f, {1.0f, 0.0f, 0.0f}, 360.0f * frame},  // capped on the way to 90
        {6000.0f, {1.0f, 0.0f, 0.0f}, 90.0f},          // reaches the goal, never beyond
        {6000.0f, {1.0f, 5.0f, 0.0f}, 90.0f},          // height is ignored
        {360.0f, {0.05f, 0.0f, 0.05f}, 0.0f},          // too short: squared length at most 0.01
        {360.0f, {0.0f, 3.0f, 0.0f}, 0.0f},            // straight up: nothing left to face
        {0.0f, {1.0f, 0.0f, 0.0f}, 0.0f},              // no speed, no turn
    };
    for (const Case& c : cases) {
        body->transform().SetRotation(Engine::Quaternion::identity());
        rotation->SetRotationSpeed(c.speed);
        rotation->UpdateRotationToDirection(c.facing);
        EXPECT_NEAR(Yaw(), c.expectedYaw, 1e-3f) << c.speed << " towards " << c.facing.x << "," << c.facing.y << "," << c.facing.z;
    }
}

TEST_F(BotRotationComponentTest, TurnsTowardsAPositionSeenFromTheRotationObject) {
    body->transform().SetPosition({5.0f, 0.0f, 5.0f});
    rotation->SetRotationSpeed(100000.0f);
    rotation->UpdateRotationToPosition({5.0f, 0.0f, 0.0f});
    EXPECT_NEAR(std::fabs(Yaw() - 180.0f), 0.0f, 1e-3f);

    rotation->SetRotationObject({});
    EXPECT_NO_THROW(rotation->UpdateRotationToPosition({0.0f, 0.0f, 0.0f}));
}

} // namespace
