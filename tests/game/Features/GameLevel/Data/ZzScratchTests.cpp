/*
 * Runs the shipped settings end to end: one test starts a battle directly and damages its main
 * point until the level is reported as failed, the other boots to the game scene and resolves the
 * settings from the global scope. Both register the engine and feature classes before content is
 * loaded, and both turn logged errors into test failures.
 */
#include <gtest/gtest.h>
#include "Features/GameLevel/BattleFixture.h"
#include "Features/Bots/BotClasses.h"
#include "Features/GameLevel/GameLevelClasses.h"
#include "Features/GameLevel/Services/LevelLauncher.h"
#include "Features/MainPoints/MainPointClasses.h"
#include "engine/Assets/AssetDatabase.h"
#include "engine/Animation/AnimationClasses.h"
#include "engine/UI/UIClasses.h"
#include "engine/Rendering/RenderingClasses.h"
#include "engine/Animation/Feedbacks/FeedbackPlayer.h"
using namespace GameLevelTests;
// Uses no fixture, so it creates its own driver, sets the asset root itself and restores it as its
// last step.
TEST(ZzScratch, Loads) {
    Engine::HeadlessDriver driver;
    Engine::AssetDatabase::SetRoot(std::string(VELMORINE_SOURCE_DIR) + "/assets");
    Engine::RegisterAnimationClasses(); Engine::RegisterUIClasses(); Engine::RegisterRenderingClasses();
    Features::GameLevel::RegisterGameLevelClasses(); Features::Bots::RegisterBotClasses(); Features::MainPoints::RegisterMainPointClasses();
    auto bus = std::make_shared<CountingEventBus>();
    auto analytics = std::make_shared<RecordingAnalytics>();
    // The battle gets its event bus and analytics from this container; both are test doubles, and
    // the recorded analytics calls are read at the end.
    Engine::ContainerBuilder builder;
    builder.RegisterInstance<Core::Services::Events::IEventBus>(bus);
    builder.RegisterInstance<Modules::Analytic::IAnalyticFacade>(analytics);
    auto container = builder.Build();
    auto& settings = *Engine::AssetDatabase::Load<Data::GameSettings>("Settings/GameSettings.json");
    auto* level = Services::LevelLauncher::InstantiateAndStartBattle(*container, settings, 0, 0);
    ASSERT_NE(level, nullptr);
    driver.Step(60);
    // The main point has 200 health, so one hit of 120 leaves 80, which the label must show after
    // the steps below.
    level->MainPoint()->TakeDamage(120);
    driver.Step(30);
    auto* text = level->transform().Find("MainPoint")->Find("HealthUI")->Find("Label")->gameObject().GetComponent<Engine::Text>();
    EXPECT_EQ(text->text(), "80/200");
    auto* d50 = level->transform().Find("MainPoint")->Find("Feedbacks")->Find("Damaged50")->gameObject().GetComponent<Engine::FeedbackPlayer>();
    EXPECT_TRUE(d50->IsPlaying());
    // A second hit of 120 exceeds the 80 left, so the level is lost and the last analytics call
    // must be the failure.
    level->MainPoint()->TakeDamage(120);
    driver.Step(60);
    EXPECT_EQ(analytics->calls.back(), "fail 0 0 0");
    // Errors fail the test, while warnings are just printed.
    for (auto& t : driver.LogCapture().Texts(Engine::LogLevel::Error)) ADD_FAILURE() << t;
    for (auto& t : driver.LogCapture().Texts(Engine::LogLevel::Warning)) std::cout << "W: " << t << "\n";
    Engine::AssetDatabase::SetRoot(Engine::AssetDatabase::DefaultRoot);
}
#include "Support/BootFixture.h"
#include "engine/Injection/LifetimeScope.h"
class ZzBoot : public GameTests::BootFixture {};
TEST_F(ZzBoot, GlobalScopeHasSettings) {
    // Has to come before the boot, which loads content that names these classes.
    Engine::RegisterAnimationClasses(); Engine::RegisterUIClasses(); Engine::RegisterRenderingClasses();
    Features::GameLevel::RegisterGameLevelClasses(); Features::Bots::RegisterBotClasses(); Features::MainPoints::RegisterMainPointClasses();
    ASSERT_TRUE(BootToGameScene());
    auto* scope = Engine::LifetimeScope::Find("GameGlobalContextInstaller");
    ASSERT_NE(scope, nullptr);
    auto settings = scope->container().ResolveRef<Features::GameLevel::Data::GameSettings>();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->WorldsCount(), 1);
    for (auto& t : driver.LogCapture().Texts(Engine::LogLevel::Error)) ADD_FAILURE() << t;
}
