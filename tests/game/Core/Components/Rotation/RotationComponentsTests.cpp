/*
 * Checks components that hold, reset or spin an object's rotation. The first two tests turn a
 * parent and see whether its child keeps the expected world rotation; the third compares a spin
 * with the fixed time that has passed.
 */
#include <gtest/gtest.h>

#include "Core/Components/Rotation/KeepGlobalRotationComponent.h"
#include "Core/Components/Rotation/KeepRotationComponent.h"
#include "Core/Components/Rotation/TransformRotationComponent.h"
#include "Support/GameTest.h"
#include "engine/Objects/Transform.h"
#include "engine/Time/Time.h"

using namespace Core::Components::Rotation;

namespace {

class RotationComponentsTest : public GameTests::GameTest {
  protected:
    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    Engine::GameObject* child = Engine::GameObject::Create("Child", &parent->transform());

    // One angle between quaternions avoids comparing Euler angles, where different triples can
    // mean the same rotation.
    static float AngleTo(const Engine::Transform& transform, Engine::Quaternion expected) {
        return Engine::Quaternion::Angle(transform.rotation(), expected);
    }
};

TEST_F(RotationComponentsTest, KeepGlobalRotationHoldsTheWorldRotationWhileTheParentTurns) {
    child->SetActive(false);
    child->AddComponent<KeepGlobalRotationComponent>()->SetGlobalRotation(Engine::Vector3(0.0f, 45.0f, 0.0f));
    child->SetActive(true);
    // The parent turns after the child is active, so setting the world rotation just once on
    // activation would not pass.
    parent->transform().SetEulerAngles(Engine::Vector3(0.0f, 120.0f, 30.0f));
    driver.Step();
    EXPECT_LT(AngleTo(child->transform(), Engine::Quaternion::Euler(0.0f, 45.0f, 0.0f)), 0.01f);
}

TEST_F(RotationComponentsTest, KeepRotationResetsAtStartAndEveryFrameOnlyWhenAsked) {
    auto* keep = child->AddComponent<KeepRotationComponent>();
    // Turned before the first frame, so the child has 90 inherited degrees for the reset at start
    // to undo.
    parent->transform().SetEulerAngles(Engine::Vector3(0.0f, 90.0f, 0.0f));
    driver.Step();
    EXPECT_LT(AngleTo(child->transform(), Engine::Quaternion::identity()), 0.01f) << "reset at start";

    // The reset left the child at -90 degrees relative to its parent, so with the parent at 30 it
    // ends up 60 degrees off.
    parent->transform().SetEulerAngles(Engine::Vector3(0.0f, 30.0f, 0.0f));
    driver.Step();
    EXPECT_GT(AngleTo(child->transform(), Engine::Quaternion::identity()), 1.0f) << "not every frame by default";
    keep->SetNeedUpdate(true);
    driver.Step();
    EXPECT_LT(AngleTo(child->transform(), Engine::Quaternion::identity()), 0.01f);
}

TEST_F(RotationComponentsTest, TransformRotationSpinsBySpeedTimesTheFixedStep) {
    Engine::Time::SetFixedDeltaTime(0.02f);
    auto* spinner = Engine::GameObject::Create("Spinner");
    spinner->AddComponent<TransformRotationComponent>()->SetRotation(Engine::Vector3(0.0f, 10.0f, 0.0f), 5.0f);
    driver.RunForSeconds(1.0);
    // 10 degrees per second at speed 5 turns 50 degrees a second of physics steps.
    const float seconds = Engine::Time::fixedTime();
    const float expected = 50.0f * seconds;
    // A step turns 50 * 0.02 = 1 degree, so the tolerance is half a step. About 50 degrees in
    // total stays well below the wrap at 360.
    EXPECT_NEAR(spinner->transform().eulerAngles().y, expected, 0.5f);
}

} // namespace
