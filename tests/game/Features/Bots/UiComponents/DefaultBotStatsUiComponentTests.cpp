/*
 * Tests the display above a bot: its health bar and the damage and reward numbers it sends up. The
 * fixture writes two small prefab files to a temporary folder and makes that folder the asset
 * root; Build then hangs a canvas with display and bar on the bot in parts and initializes it.
 * Hits go in through the bot, and the results are read from the number objects alive in the
 * runtime. Health and reward are set before Build, and hits come after it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Features/Bots/BotClasses.h"
#include "Features/Bots/UiComponents/DefaultBotStatsUiComponent.h"
#include "Support/GameTest.h"
#include "Support/TempDataFolder.h"
#include "engine/Assets/AssetDatabase.h"
#include "engine/Assets/EngineClasses.h"
#include "engine/Assets/Prefab.h"
#include "engine/Runtime/Runtime.h"
#include "engine/UI/Slider.h"
#include "../BotTestParts.h"

using Features::Bots::Shared::Team;
using Features::Bots::UiComponents::ATextValueUiComponent;
using Features::Bots::UiComponents::DamageUiComponent;
using Features::Bots::UiComponents::DefaultBotStatsUiComponent;
using Features::Bots::UiComponents::ExpUiComponent;

namespace {

// Template for both number prefabs: %s is replaced by the component class, and "Number/Value"
// points both references at the child that carries the text. The move distance of 2 is the height
// that the fade test expects at the end of the rise.
constexpr const char* kNumber = R"({"root": {"name": "Number", "components": [
    {"type": "%s", "fields": {"_damageValueTransform": {"object": "Number/Value"},
        "_valueText": {"object": "Number/Value"}, "_moveUpDistance": 2}}],
    "children": [{"name": "Value", "rect": true, "components": [{"type": "Text"}]}]}})";

class DefaultBotStatsUiComponentTest : public GameTests::GameTest {
protected:
    GameTests::TempDataFolder folder;
    BotTests::BattleBotParts<> parts = BotTests::BattleBotParts<>::Create(Team::BotTeam_1);
    DefaultBotStatsUiComponent* display = nullptr;
    Engine::Slider* bar = nullptr;

    DefaultBotStatsUiComponentTest() {
        for (const char* type : {"DamageUiComponent", "ExpUiComponent"}) {
            std::string text = kNumber;
            text.replace(text.find("%s"), 2, type);
            // The temporary stream closes at the end of the statement, so the file is complete
            // before a test loads it.
            std::ofstream(folder.Path() / (std::string(type) + ".prefab.json")) << text;
        }
        Engine::AssetDatabase::SetRoot(folder.Path().string());
        // The prefabs name their components by type, so these classes have to be registered before
        // one is instantiated.
        Engine::RegisterEngineClasses();
        Features::Bots::RegisterBotClasses();
    }
    // The body runs before the members are destroyed, so the asset root has left the temporary
    // folder before that folder goes away.
    ~DefaultBotStatsUiComponentTest() override { Engine::AssetDatabase::SetRoot(Engine::AssetDatabase::DefaultRoot); }

    /// A display above the bot with a bar and, when asked, the number templates.
    void Build(bool withTemplates, bool hideWhenFull = true) {
        auto* canvas = Engine::GameObject::CreateUI("StatsUI", &parts.object->transform());
        canvas->transform().SetLocalPosition({0, 1.5f, 0});
        display = canvas->AddComponent<DefaultBotStatsUiComponent>();
        bar = Engine::GameObject::CreateUI("Bar", &canvas->transform())->AddComponent<Engine::Slider>();
        display->SetHealthBar(bar, hideWhenFull);
        if (withTemplates) {
            display->SetNumberPrefabs(
                Engine::PrefabRef<DamageUiComponent>(Engine::AssetDatabase::Load<Engine::Prefab>("DamageUiComponent.prefab.json")),
                Engine::PrefabRef<ExpUiComponent>(Engine::AssetDatabase::Load<Engine::Prefab>("ExpUiComponent.prefab.json")));
        }
        parts.bot->SetBotStatsUiComponent(display);
        parts.bot->Initialize(nullptr);
        // Moved off the origin after building, so that a number's position shows whether it
        // follows the bot. With the canvas 1.5 up, numbers are expected at (4, 1.5, 2).
        parts.object->transform().SetPosition({4, 0, 2});
        driver.Step(1);
    }
    // Returns the texts in the order the runtime finds the objects.
    template <typename T> static std::vector<std::string> Numbers() {
        std::vector<std::string> texts;
        for (T* number : Engine::Runtime::Instance().FindObjectsOfType<T>()) {
            texts.push_back(number->ValueText()->text());
        }
        return texts;
    }
};

TEST_F(DefaultBotStatsUiComponentTest, HitsCloseTogetherShowOneSummedNumberAfterTheLastOfThem) {
    parts.stats->SetInitialHealth(100.0f);
    Build(true);
    for (float damage : {2.0f, 3.0f, 5.0f}) {
        parts.bot->TakeDamage(damage);
        driver.RunForSeconds(0.1);
    }
    EXPECT_TRUE(Numbers<DamageUiComponent>().empty()) << "0.1 s after the third hit";
    // The hits fall at 0, 0.1 and 0.2 s, and each restarts the wait. Nothing shows 0.1 s after the
    // last one, but after 0.25 s the sum 2 + 3 + 5 appears as "-10".
    driver.RunForSeconds(0.15);
    EXPECT_EQ(Numbers<DamageUiComponent>(), std::vector<std::string>{"-10"});
    parts.bot->TakeDamage(2.5f);
    driver.RunForSeconds(0.25);
    // The first number is still animating, hence two; the later hit starts a new sum and reads
    // "-2.5", not "-12.5".
    EXPECT_EQ(Numbers<DamageUiComponent>().size(), 2u);
    EXPECT_EQ(Numbers<DamageUiComponent>().back(), "-2.5");
}

TEST_F(DefaultBotStatsUiComponentTest, ALethalHitShowsThePendingSumAtOnceThenTheRewardWhereTheBotStood) {
    struct Case {
        float reward;
        std::vector<std::string> exp;
    };
    // A reward of zero must produce no number at all, not a "+0$".
    const Case cases[] = {{3.0f, {"+3$"}}, {0.0f, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward);
        parts = BotTests::BattleBotParts<>::Create(Team::BotTeam_1);
        parts.stats->SetInitialHealth(10.0f);
        parts.stats->SetRewardExp(c.reward);
        Build(true);
        parts.bot->TakeDamage(4.0f);
        // 4 + 6 uses up the health of 10. No frame runs between the hits and the checks, so the
        // pending sum has to be shown within this call.
        parts.bot->TakeDamage(6.0f);
        EXPECT_EQ(Numbers<DamageUiComponent>(), std::vector<std::string>{"-10"});
        EXPECT_EQ(Numbers<ExpUiComponent>(), c.exp);
        for (auto* number : Engine::Runtime::Instance().FindObjectsOfType<ATextValueUiComponent>()) {
            // Without a parent the numbers are not destroyed along with the bot and can finish
            // their animation.
            EXPECT_EQ(number->transform().parent(), nullptr);
            EXPECT_TRUE(Engine::Vector3::Distance(number->transform().position(), {4, 1.5f, 2}) < 1e-4f);
        }
        Engine::Object::Destroy(parts.object);
        driver.RunForSeconds(1.0);
        EXPECT_TRUE(Engine::Runtime::Instance().FindObjectsOfType<ATextValueUiComponent>().empty())
            << "each number removes itself after its animation";
    }
}

TEST_F(DefaultBotStatsUiComponentTest, WithoutADamageTemplateNothingIsSummedOrShown) {
    Build(false);
    parts.bot->TakeDamage(3.0f);
    EXPECT_EQ(display->AccumulatedDamage(), 0.0f);
    // Far more than the bot's health, so the path that shows a pending sum on death is also tried
    // without a template.
    parts.bot->TakeDamage(100.0f);
    driver.RunForSeconds(0.5);
    EXPECT_TRUE(Engine::Runtime::Instance().FindObjectsOfType<ATextValueUiComponent>().empty());
}

TEST_F(DefaultBotStatsUiComponentTest, TheBarHidesWhileFullOnlyWhenAskedTo) {
    struct Case {
        bool hideWhenFull;
        bool shownAtStart;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.hideWhenFull);
        parts = BotTests::BattleBotParts<>::Create(Team::BotTeam_1);
        Build(false, c.hideWhenFull);
        EXPECT_EQ(bar->gameObject().activeSelf(), c.shownAtStart);
        EXPECT_FLOAT_EQ(bar->value(), 1.0f);
        parts.bot->TakeDamage(2.5f);
        EXPECT_TRUE(bar->gameObject().activeSelf());
        // The default health is 10 here, so 2.5 damage leaves 7.5 / 10 = 0.75.
        EXPECT_FLOAT_EQ(bar->value(), 0.75f);
    }
}

TEST_F(DefaultBotStatsUiComponentTest, ANumberFadesInRisesAndFadesOutThenRemovesItself) {
    Build(true);
    // With no damage pending, a forced show must not create an empty number.
    display->ForceShowAccumulatedDamage();
    EXPECT_TRUE(Numbers<DamageUiComponent>().empty()) << "nothing pending";
    display->ShowExp(5.0f);
    auto* number = Engine::Runtime::Instance().FindObjectsOfType<ExpUiComponent>().at(0);
    // The number destroys itself during the test, so its end is read through this reference and
    // not through the raw pointer.
    const Engine::Ref<Engine::GameObject> object(&number->gameObject());
    Engine::Transform* value = number->transform().Find("Value");
    EXPECT_FLOAT_EQ(number->ValueText()->color().a, 0.0f);
    // The checks fall at 0.3 s for full opacity, 0.75 s for the full rise and 0.9 s for removal,
    // so changing the animation's timing means changing these waits too.
    driver.RunForSeconds(0.3);
    EXPECT_NEAR(number->ValueText()->color().a, 1.0f, 0.06f);
    driver.RunForSeconds(0.45);
    EXPECT_NEAR(value->localPosition().y, 2.0f, 0.06f);
    driver.RunForSeconds(0.15);
    EXPECT_FALSE(object);
}

} // namespace
