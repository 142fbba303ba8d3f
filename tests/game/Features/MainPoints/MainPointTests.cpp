/*
 * Drives one main point through initialisation, damage and healing, and checks what reaches its
 * health, bar, text, feedback players and events. The fixture wires real UI objects to the
 * component and counts events and feedback plays, so a test can tell a refused action from one
 * that ran. Initialize comes before any hit or heal, since it sets the full health from which the
 * fractions are taken. Health may go below zero and is shown that way in the text, while the bar
 * stops at 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Core/Services/Text/TextMask.h"
#include "Features/MainPoints/MainPoint.h"
#include "Features/MainPoints/MainPointUiComponent.h"
#include "Support/GameTest.h"
#include "engine/Animation/Feedbacks/FeedbackPlayer.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"

using Features::MainPoints::MainPoint;
using Features::MainPoints::MainPointUiComponent;
using Features::MainPoints::PercentageToFeedback;

namespace {

/// A feedback player that counts its plays.
struct CountedPlayer {
    Engine::FeedbackPlayer* player = nullptr;
    std::shared_ptr<int> plays = std::make_shared<int>(0);

    static CountedPlayer Create(const std::string& name) {
        CountedPlayer counted;
        counted.player = Engine::GameObject::Create(name)->AddComponent<Engine::FeedbackPlayer>();
        // The handler captures its own copy of the shared pointer, so the count stays valid after
        // this local object is returned, and copies of a CountedPlayer kept in a vector read the
        // same number.
        counted.player->Events.OnPlay += [plays = counted.plays] { ++*plays; };
        return counted;
    }
};

class MainPointTest : public GameTests::GameTest {
protected:
    MainPoint* mainPoint = Engine::GameObject::Create("MainPoint")->AddComponent<MainPoint>();
    Engine::Slider* slider = Engine::GameObject::CreateUI("HealthBar")->AddComponent<Engine::Slider>();
    // Must stay above text and mask: members are initialised in declaration order, and both of
    // those add their component to this object.
    Engine::GameObject* label = Engine::GameObject::CreateUI("HealthText");
    Engine::Text* text = label->AddComponent<Engine::Text>();
    Core::Services::Text::TextMask* mask = label->AddComponent<Core::Services::Text::TextMask>();
    CountedPlayer takeDamage = CountedPlayer::Create("TakeDamage");
    CountedPlayer destroy = CountedPlayer::Create("Destroy");
    int destroyedReports = 0;
    int damagedReports = 0;

    void SetUp() override {
        auto* ui = Engine::GameObject::Create("Ui")->AddComponent<MainPointUiComponent>();
        ui->SetHealthBar(slider);
        ui->SetHealthTextMask(mask);
        // The two groups of the mask take the current and the full health, in that order, so 200
        // of 200 reads "200/200".
        mask->SetMask("##/##");
        mainPoint->SetUiComponent(ui);
        mainPoint->SetTakeDamageFeedback(takeDamage.player);
        mainPoint->SetDestroyFeedback(destroy.player);
        mainPoint->OnDestroyed += [this] { ++destroyedReports; };
        mainPoint->OnDamaged += [this] { ++damagedReports; };
    }
};

TEST_F(MainPointTest, OnlyTheLowestThresholdAtOrAboveTheHealthFractionPlays) {
    std::vector<CountedPlayer> players = {CountedPlayer::Create("At75"), CountedPlayer::Create("At25"),
                                          CountedPlayer::Create("At50")};
    // The thresholds are deliberately unsorted, so list order cannot decide the result. The entry
    // at 0.6 has no player and must be passed over: 40 damage leaves a fraction of 0.6, and the
    // player at 0.75 is expected instead.
    mainPoint->SetPercentageToFeedbacks({{0.75f, players[0].player},
                                         {0.6f, Engine::Ref<Engine::FeedbackPlayer>()},
                                         {0.25f, players[1].player},
                                         {0.5f, players[2].player}});
    struct Case {
        float damageFromFull;
        int playing; // index into players, -1 for none
    };
    // Damage 80 leaves 0.2, for which 0.25 is the lowest threshold not below it. Damage 10 leaves
    // 0.9, above all thresholds, so nothing plays. Damage 50 and 75 land exactly on 0.5 and 0.25,
    // which shows that an equal threshold counts.
    const std::vector<Case> cases = {{40.0f, 0}, {80.0f, 1}, {10.0f, -1}, {50.0f, 2}, {75.0f, 1}, {99.0f, 1}};
    for (const Case& c : cases) {
        // Brings the same main point back to full health for each case. The case that expects no
        // player follows one where At25 played, so it also requires that the earlier feedback is
        // no longer playing.
        mainPoint->Initialize(100.0f);
        mainPoint->TakeDamage(c.damageFromFull);
        for (int i = 0; i < static_cast<int>(players.size()); ++i) {
            EXPECT_EQ(players[i].player->IsPlaying(), i == c.playing) << "damage " << c.damageFromFull << ", player " << i;
        }
    }
}

TEST_F(MainPointTest, HitsWithinTheGraceTimePlayNoTakeDamageFeedbackButStillCount) {
    mainPoint->Initialize(100.0f);
    mainPoint->TakeDamage(1.0f);
    // A hit at 0.5 seconds after Initialize is still silent and one at about 0.7 plays, so the
    // grace time has to end between the two. Changing it beyond that range breaks this test.
    driver.RunForSeconds(0.5);
    mainPoint->TakeDamage(1.0f);
    EXPECT_EQ(*takeDamage.plays, 0);

    driver.RunForSeconds(0.2);
    mainPoint->TakeDamage(1.0f);
    EXPECT_EQ(*takeDamage.plays, 1);
    // The silent hits count as well: 100 - 3 * 1 = 97, with three damage reports but a single
    // play.
    EXPECT_FLOAT_EQ(mainPoint->CurrentHealth(), 97.0f);
    EXPECT_EQ(damagedReports, 3);
}

TEST_F(MainPointTest, HitLargerThanTheHealthShowsTheNegativeHealthAndFallsOnce) {
    bool hitAgain = false;
    // Hits from inside the event, while the outer TakeDamage is still running. The flag allows one
    // such hit, so a second fall would show up as a wrong count rather than as endless recursion.
    mainPoint->OnDestroyed += [this, &hitAgain] { // a handler that hits the fallen main point again
        if (!hitAgain) {
            hitAgain = true;
            mainPoint->TakeDamage(10.0f);
        }
    };
    mainPoint->Initialize(200.0f);
    EXPECT_EQ(text->text(), "200/200");

    mainPoint->TakeDamage(250.0f);
    mainPoint->TakeDamage(5.0f);

    // Only the first hit counts: 200 - 250 = -50. Had the nested hit of 10 and the later one of 5
    // been applied, the health would be -65.
    EXPECT_FLOAT_EQ(mainPoint->CurrentHealth(), -50.0f);
    EXPECT_EQ(mask->Values(), (std::vector<std::string>{"-50", "200"}));
    EXPECT_EQ(text->text(), "-50/200");
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    EXPECT_EQ(destroyedReports, 1);
    EXPECT_EQ(*destroy.plays, 1);
    // The hit that fells the main point raises OnDestroyed only, not OnDamaged as well.
    EXPECT_EQ(damagedReports, 0);
    EXPECT_TRUE(mainPoint->IsAlive());
}

TEST_F(MainPointTest, ZeroInitialHealthShowsAnEmptyBarAndTheFirstHitFalls) {
    // Moves the bar away from 0 first, so the 0 expected below must have been written by
    // Initialize. A plain 0 / 0 division would give NaN, which is why that is checked too.
    slider->SetValue(0.5f);
    mainPoint->Initialize(0.0f);
    EXPECT_FALSE(std::isnan(slider->value()));
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    EXPECT_FLOAT_EQ(mainPoint->CurrentHealthPercentage(), 0.0f);
    EXPECT_EQ(text->text(), "0/0");
    // Starting at zero health is not itself a fall; it takes a hit to raise OnDestroyed.
    EXPECT_EQ(destroyedReports, 0);

    mainPoint->TakeDamage(1.0f);
    EXPECT_EQ(destroyedReports, 1);
}

TEST_F(MainPointTest, HealStopsAtFullHealthAndIsRefusedWhenNotNeeded) {
    CountedPlayer heal = CountedPlayer::Create("Heal");
    mainPoint->SetHealFeedback(heal.player);
    mainPoint->Initialize(200.0f);
    mainPoint->Heal(30.0f); // at full health
    // Leaves 190 of 200, so healing is needed and the next two calls can only be refused because
    // their amounts are not positive.
    mainPoint->TakeDamage(10.0f);
    mainPoint->Heal(0.0f);
    mainPoint->Heal(-5.0f);
    EXPECT_EQ(*heal.plays, 0);

    // 190 + 30 would be 220, so the health is capped at 200, and the partly used heal still plays
    // its feedback.
    mainPoint->Heal(30.0f);
    EXPECT_FLOAT_EQ(mainPoint->CurrentHealth(), 200.0f);
    EXPECT_EQ(*heal.plays, 1);

    // 200 - 300 = -100 fells the main point. The heal that follows is refused, otherwise the
    // health would be -70.
    mainPoint->TakeDamage(300.0f);
    mainPoint->Heal(30.0f);
    EXPECT_FLOAT_EQ(mainPoint->CurrentHealth(), -100.0f);
    EXPECT_EQ(*heal.plays, 1);
}

TEST_F(MainPointTest, AbsentPartsAreSkipped) {
    auto* bare = Engine::GameObject::Create("Bare")->AddComponent<MainPoint>();
    // The player is assigned first and destroyed afterwards, so the main point holds references to
    // an object that is gone, besides the UI and feedbacks that were never set.
    auto* gone = Engine::GameObject::Create("Gone")->AddComponent<Engine::FeedbackPlayer>();
    bare->SetTakeDamageFeedback(gone);
    bare->SetPercentageToFeedbacks({{0.5f, gone}});
    bare->SetHealParticleSystem({}, &bare->transform());
    Engine::Object::Destroy(&gone->gameObject());
    driver.Step(1);

    // 10 - 6 = 4 is a fraction of 0.4, which selects the 0.5 entry with the destroyed player.
    // Healing by 2 gives 6, and the last hit takes it to -14, so the damage, heal and fall paths
    // all run without their parts.
    EXPECT_NO_THROW({
        bare->Initialize(10.0f);
        bare->TakeDamage(6.0f);
        bare->Heal(2.0f);
        bare->TakeDamage(20.0f);
    });
    EXPECT_FLOAT_EQ(bare->CurrentHealth(), -14.0f);
}

} // namespace
