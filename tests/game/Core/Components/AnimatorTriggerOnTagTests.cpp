/*
 * Checks a zone that raises an animator's IsPlayerIn flag when a suitable visitor enters and
 * lowers it when one leaves. The trigger handlers are called directly with a visitor's collider,
 * so no physics step or real overlap is involved. To count, a visitor needs both the Player tag
 * and a CollisionHandleComponent on its object.
 */
#include <gtest/gtest.h>

#include "Core/Components/AnimatorTriggerOnTag.h"
#include "Core/Components/Collisions/CollisionHandleComponent.h"
#include "Support/GameTest.h"
#include "engine/Animation/AnimatorController.h"
#include "engine/Objects/Object.h"
#include "engine/Physics/SphereCollider.h"

using Core::Components::AnimatorTriggerOnTag;

namespace {

class AnimatorTriggerOnTagTest : public GameTests::GameTest {
  protected:
    Engine::Animator* animator = Engine::GameObject::Create("Door")->AddComponent<Engine::Animator>();
    AnimatorTriggerOnTag* zone = Engine::GameObject::Create("Zone")->AddComponent<AnimatorTriggerOnTag>();

    void SetUp() override {
        auto* controller = Engine::CreateObject<Engine::AnimatorController>();
        // The animator can hold the flag only if its controller declares a bool parameter of that
        // name.
        Engine::AnimatorControllerParameter parameter;
        parameter.name = "IsPlayerIn";
        parameter.type = Engine::AnimatorControllerParameterType::Bool;
        controller->parameters.push_back(parameter);
        animator->SetRuntimeAnimatorController(controller);
        zone->SetAnimator(animator);
    }
    static Engine::Collider& Visitor(const char* tag, bool withRelay) {
        auto* object = Engine::GameObject::Create("Visitor");
        object->SetTag(tag);
        if (withRelay) {
            object->AddComponent<Core::Components::Collisions::CollisionHandleComponent>();
        }
        return *object->AddComponent<Engine::SphereCollider>();
    }
};

TEST_F(AnimatorTriggerOnTagTest, OnlyTaggedRelaysSetTheFlagAndAnyOfThemLeavingClearsIt) {
    // The first visitor has the relay but the wrong tag, the second the right tag but no relay.
    zone->OnTriggerEnter(Visitor("Enemy", true));
    zone->OnTriggerEnter(Visitor("Player", false));
    EXPECT_FALSE(animator->GetBool("IsPlayerIn"));

    Engine::Collider& first = Visitor("Player", true);
    Engine::Collider& second = Visitor("Player", true);
    zone->OnTriggerEnter(first);
    zone->OnTriggerEnter(second);
    EXPECT_TRUE(animator->GetBool("IsPlayerIn"));
    zone->OnTriggerExit(first);
    EXPECT_FALSE(animator->GetBool("IsPlayerIn")) << "even with the second still inside";
    // Visitors are not counted, so the first exit cleared the flag; a stay message from the
    // remaining one raises it again.
    zone->OnTriggerStay(second);
    EXPECT_TRUE(zone->IsPlayerIn());
}

TEST_F(AnimatorTriggerOnTagTest, WithoutAnAnimatorNothingIsRecorded) {
    zone->SetAnimator(nullptr);
    // With no animator to write to, the set leaves no trace in the zone either.
    zone->SetIsPlayerIn(true);
    EXPECT_FALSE(zone->IsPlayerIn());
}

} // namespace
