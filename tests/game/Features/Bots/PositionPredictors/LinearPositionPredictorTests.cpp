/*
 * Checks that a predictor extends a bot's present walk in a straight line: position plus velocity
 * times the time ahead. The bot walks at 2 units per second, and predictions are compared while it
 * stands, after MoveTo and after Stop.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Features/Bots/PositionPredictors/LinearPositionPredictor.h"
#include "Support/GameTest.h"
#include "../BotTestParts.h"

using BotTests::WalkingBot;
using Features::Bots::PositionPredictors::LinearPositionPredictor;
using Features::Bots::Shared::Team;

namespace {

class LinearPositionPredictorTest : public GameTests::GameTest {
protected:
    WalkingBot walker = WalkingBot::Create(Team::BotTeam_1, {1.0f, 0.0f, 2.0f}, false);
    LinearPositionPredictor* predictor = walker.object->AddComponent<LinearPositionPredictor>();

    void SetUp() override {
        walker.bot->SetPositionPredictor(predictor);
        walker.movement->SetInitialSpeed(2.0f);
        walker.bot->Initialize(nullptr);
        // Lets the bot enter its idle state first, since that would stop a walk already begun.
        driver.Step(1);
    }
};

TEST_F(LinearPositionPredictorTest, LeadsAWalkingBotAlongItsLineAtItsSpeedEvenPastTheTarget) {
    ASSERT_TRUE(walker.bot->HasPositionPredictor());
    EXPECT_EQ(walker.bot->PositionPredictor().TryGet(), predictor);
    const Engine::Vector3 start = walker.bot->Position();
    EXPECT_EQ(predictor->PredictPosition(2.0f), start) << "a standing bot stays";

    // No frame is stepped after this, so the bot is still at start and the expected points can be
    // measured from there.
    walker.movement->MoveTo(start + Engine::Vector3{0.0f, 0.0f, 3.0f});
    struct Case {
        float timeAhead;
        Engine::Vector3 expected;
    };
    // Half a second at speed 2 gives 1 unit and four seconds give 8, while a negative time is
    // treated as zero.
    const std::vector<Case> cases = {
        {0.0f, start},
        {-1.0f, start},
        {0.5f, start + Engine::Vector3{0.0f, 0.0f, 1.0f}},
        {4.0f, start + Engine::Vector3{0.0f, 0.0f, 8.0f}}, // beyond the target 3 units away
    };
    for (const Case& c : cases) {
        const Engine::Vector3 predicted = predictor->PredictPosition(c.timeAhead);
        EXPECT_NEAR(Engine::Vector3::Distance(predicted, c.expected), 0.0f, 1e-5f) << "ahead " << c.timeAhead;
    }
    EXPECT_NEAR(predictor->GetCurrentVelocity().z, 2.0f, 1e-5f);

    walker.movement->Stop();
    EXPECT_EQ(predictor->PredictPosition(1.0f), start);
    EXPECT_EQ(predictor->GetCurrentVelocity(), Engine::Vector3::zero());
}

} // namespace
