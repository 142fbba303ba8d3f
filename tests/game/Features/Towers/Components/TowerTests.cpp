/*
 * Exercises a tower base as a whole: setting and upgrading its component, refusing absent
 * references, firing on a tap, ingredient placement and the reaction to damage. The rig supplies
 * the base with its stats, finder and container, and a test that needs more calls Construct for
 * the services or Assemble for the parts before it sets the tower. Results are read from the wired
 * objects, from the recorded volleys and from the log, where a warning marks a part the tower can
 * do without and an error marks a refused call.
 */
#include "Core/Data/Constants.h"
#include "Core/Services/Events/Impl/EventBus.h"
#include "Features/Events/GlobalEvents.h"
#include "Features/GameLevel/Data/GameSettings.h"
#include "Features/Towers/Components/BulletsContainer.h"
#include "Features/Towers/Components/Faces/FaceTestSupport.h"
#include "Features/Towers/Components/Faces/TowerFace.h"
#include "Features/Towers/Components/FindEnemyComponents/ATowerFindEnemyComponent.h"
#include "Features/Towers/TowerTestSupport.h"
#include "Support/GameTest.h"
#include "engine/Platform/Errors.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "Support/LevelServiceDoubles.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace TowerTests;
using Features::Towers::Components::ATowerComponent;
using Features::Towers::Components::BulletsContainer;
using Features::Towers::Components::Faces::TowerFace;
using Features::Towers::Data::SelectTargetsType;
using namespace Features::Towers::Stats;
namespace SortingOrder = Core::Data::Constants::SortingOrder;

namespace {

class TowerTest : public GameTests::GameTest {
  protected:
    TowerRig rig = TowerRig::Create();
    BulletsContainer* bullets = Engine::GameObject::Create("Bullets")->AddComponent<BulletsContainer>();

    // Builds a component with two nested sprites, Body and below it Top. Tests reach the body as
    // the component's first child, so it has to be created before any other child.
    DefaultTowerComponent* Component(const std::string& name) {
        DefaultTowerComponent* component = TowerRig::MakeComponent(name, SelectTargetsType::Nearest);
        auto* body = Engine::GameObject::Create("Body", &component->transform());
        body->AddComponent<Engine::SpriteRenderer>();
        Engine::GameObject::Create("Top", &body->transform())->AddComponent<Engine::SpriteRenderer>();
        return component;
    }
    // The object must have a sprite renderer of its own; the result of the lookup is used
    // unchecked.
    static int OrderOf(const Engine::Transform& object) {
        return object.gameObject().GetComponent<Engine::SpriteRenderer>()->sortingOrder();
    }
    std::size_t Errors() const { return driver.LogCapture().Texts(Engine::LogLevel::Error).size(); }
};

TEST_F(TowerTest, SetTowerWiresTheComponentUnderTheContainerAndSortsItAtTowers) {
    DefaultTowerComponent* component = Component("Tower_1");
    // Moved away on purpose, so that the zero local position below proves that SetTower resets it.
    component->transform().SetPosition({5, 0, 5});
    rig.tower->SetTower(component, bullets, "cannon", 1);

    ASSERT_NE(rig.tower->TowerInfo(), nullptr);
    EXPECT_EQ(rig.tower->TowerInfo()->StringId(), "cannon");
    EXPECT_EQ(rig.tower->TowerInfo()->Level(), 1);
    EXPECT_FALSE(rig.tower->HasIngredient());
    EXPECT_EQ(component->transform().parent(), rig.towerContainer);
    EXPECT_EQ(component->transform().localPosition(), Engine::Vector3::zero());
    EXPECT_EQ(component->Tower().TryGet(), rig.tower);
    EXPECT_EQ(component->BulletsContainer().TryGet(), &bullets->Container());
    EXPECT_EQ(rig.finder->TowerComponent().TryGet(), component);
    const Engine::Transform& body = *component->transform().GetChild(0);
    // The sorting order grows by one with each level below the component: Body is one level down
    // and Top two, so a nested sprite is drawn over its parent.
    EXPECT_EQ(OrderOf(body), SortingOrder::Towers + 1);
    EXPECT_EQ(OrderOf(*body.GetChild(0)), SortingOrder::Towers + 2);
}

TEST_F(TowerTest, UpgradeKeepsInfoStatsAndTargetsAndItsFirstCooldownReadsTheStats) {
    DefaultTowerComponent* first = Component("Tower_1");
    // This reference can be asked after the object is destroyed whether it still exists, which the
    // plain pointer cannot.
    const Engine::Ref<DefaultTowerComponent> firstRef(first);
    rig.tower->SetTower(first, bullets, "cannon", 1);
    rig.stats->AddModifier(std::make_shared<TowerStatModifier>(
        "fast", TowerStatModifierData(StatType::AttackCooldown, ModifierType::Multiplicative, 0.5f)));
    TestTarget* enemy = MakeTarget("Enemy", {0, 0, 2});
    // Chosen while the first component is in place. The upgrade must hand this target on, so the
    // new component need not search again.
    rig.finder->OnAttackTriggerEnterTarget(*enemy);
    rig.finder->RefreshCurrentTargets();

    DefaultTowerComponent* second = Component("Tower_2");
    rig.tower->UpgradeTower(second, bullets, 2);

    EXPECT_EQ(rig.tower->TowerInfo()->StringId(), "cannon");
    EXPECT_EQ(rig.tower->TowerInfo()->Level(), 2);
    EXPECT_EQ(rig.tower->TowerComponent().TryGet(), second);
    EXPECT_EQ(rig.stats->AppliedModifiers().size(), 1u);
    EXPECT_TRUE(rig.finder->IsSameTarget(enemy));
    // Read straight after the upgrade, with no frame in between. The timer must already include
    // the cooldown modifier, so the stats have to be connected before the new component starts its
    // first cooldown.
    EXPECT_FLOAT_EQ(TowerRig::AttackOf(*second).CooldownTimer(), 0.5f);
    // The old component is shut down during the upgrade but freed later, so its members can still
    // be read until the step below.
    EXPECT_FALSE(first->IsInitialized()) << "the old component is disposed";
    EXPECT_FALSE(first->HasAttackComponent());
    driver.Step();
    EXPECT_FALSE(firstRef) << "and destroyed at the end of the frame";
}

TEST_F(TowerTest, AbsentReferencesAreRefusedAndLoggedNeverDereferenced) {
    DefaultTowerComponent* early = Component("Early");
    // First of the three refusals counted at the end: an upgrade with no tower to replace. The
    // component that was passed in must stay uninitialised.
    rig.tower->UpgradeTower(early, bullets, 2);
    EXPECT_EQ(rig.tower->TowerInfo(), nullptr);
    EXPECT_FALSE(rig.tower->HasTower());
    EXPECT_FALSE(early->IsInitialized());
    EXPECT_TRUE(LogHas(Engine::LogLevel::Error, "cannot be upgraded before its tower is set"));

    rig.tower->SetTower(nullptr, bullets, "cannon", 1);
    EXPECT_EQ(rig.tower->TowerInfo(), nullptr);
    rig.tower->SetTower(Component("Tower_1"), bullets, "cannon", 1);
    // A null upgrade must leave the working tower as it is, still at level 1. The valid SetTower
    // just before adds no error, so the total is three.
    rig.tower->UpgradeTower(nullptr, bullets, 2);
    EXPECT_EQ(rig.tower->TowerInfo()->Level(), 1);
    EXPECT_TRUE(rig.tower->HasTower());
    EXPECT_EQ(Errors(), 3u);
}

TEST_F(TowerTest, BaseWithoutStatsFinderOrContainersStillBuildsAndSaysSo) {
    // Neither Construct nor Assemble is called, so the base has no services and no parts at all.
    auto* bare = Engine::GameObject::Create("BareBase")->AddComponent<Tower>();
    DefaultTowerComponent* component = Component("Tower_1");
    bare->SetTower(component, nullptr, "cannon", 1);
    // Without a container the component hangs directly below the base.
    EXPECT_EQ(component->transform().parent(), &bare->transform());
    EXPECT_FALSE(component->HasFindEnemyComponent());
    component->ReportClick();
    // Ninety frames, or 1.5 s, give the attack time to come round as well, so neither the tap nor
    // the cooldown may fire without a finder.
    driver.Step(90);
    EXPECT_TRUE(TowerRig::AttackOf(*component).volleys.empty());
    for (const char* warning : {"no tower container", "no bullets container", "no find-enemy component",
                                "no stats component", "no game settings", "no event bus"}) {
        // Each gap has to be named in a warning of its own, so a level set up wrongly can be
        // traced from the log.
        EXPECT_TRUE(LogHas(Engine::LogLevel::Warning, warning)) << warning;
    }
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(TowerTest, TapFiresOutsideIngredientPlacementOnlyAndIsAlwaysReported) {
    auto bus = std::make_shared<Core::Services::Events::Impl::EventBus>();
    rig.tower->Construct(bus, std::make_shared<GameTests::RecordingProgression>());
    int reports = 0;
    const auto taps = bus->Subscribe<Features::Events::GlobalEvents::TowerClickEvent>(
        [&](Features::Events::GlobalEvents::TowerClickEvent& event) {
            reports += event.Tower().TryGet() == rig.tower;
        });
    Tower::Parts parts;
    // The rig's own parts are passed again beside the settings, so the tower keeps its stats,
    // finder and container.
    parts.statsComponent = rig.stats;
    parts.findEnemyComponent = rig.finder;
    parts.towerContainer = rig.towerContainer;
    parts.gameSettings = Engine::CreateObject<Features::GameLevel::Data::GameSettings>();
    rig.tower->Assemble(parts);
    DefaultTowerComponent* component = Component("Tower_1");
    rig.tower->SetTower(component, bullets, "cannon", 1);
    rig.finder->OnAttackTriggerEnterTarget(*MakeTarget("Enemy", {0, 0, 2}));
    // Gives the tower a target before the first tap. A tap that fires nothing later on is then
    // held back by the placement and not by a lack of enemies.
    rig.finder->RefreshCurrentTargets();
    RecordingAttack& attack = TowerRig::AttackOf(*component);

    component->ReportClick();
    EXPECT_EQ(attack.volleys.size(), 1u);
    // While a placement runs the game stands paused: neither a tower that accepts the
    // ingredient nor one that refuses it (it has one already) fires on a tap.
    for (const bool accepts : {true, false}) {
        rig.tower->EnableForIngredientPlacement(accepts);
        component->ReportClick();
        EXPECT_EQ(attack.volleys.size(), 1u) << "accepting: " << accepts;
        // Ends the placement in both rounds, so the second starts from the normal state and the
        // tap after the loop may fire again.
        rig.tower->FinishIngredientPlacement();
    }
    component->ReportClick();
    EXPECT_EQ(attack.volleys.size(), 2u);
    // One tap before the placements, one in each of the two rounds and one after them. The two
    // that fired nothing are reported as well.
    EXPECT_EQ(reports, 4);
}

TEST_F(TowerTest, IngredientPlacementRaisesTheTowerAndShowsItsArea) {
    auto* enabledArea = Engine::GameObject::Create("Enabled", &rig.base->transform());
    auto* disabledArea = Engine::GameObject::Create("Disabled", &rig.base->transform());
    Tower::Parts parts;
    parts.towerContainer = rig.towerContainer;
    parts.statsComponent = rig.stats;
    parts.findEnemyComponent = rig.finder;
    parts.ingredientPlacementEnabledArea = enabledArea;
    parts.ingredientPlacementDisabledArea = disabledArea;
    rig.tower->Assemble(parts);
    DefaultTowerComponent* component = Component("Tower_1");
    rig.tower->SetTower(component, bullets, "cannon", 1);
    // Under the base the body sits three levels deep: container, component, body.
    const Engine::Transform& body = *component->transform().GetChild(0);

    struct Step {
        bool enable;
        bool finish;
        bool placementMode;
        bool enabledShown;
        bool disabledShown;
        int base;
    };
    // The steps run in turn on one tower, each from the state the last one left. The first raises
    // the tower and stays in placement; the second refuses the ingredient and must undo that,
    // lowering the tower and swapping the areas; the third accepts and finishes at once, which
    // hides both areas.
    for (const Step& step : {Step{true, false, true, true, false, SortingOrder::SelectedTowers},
                             Step{false, false, false, false, true, SortingOrder::Towers},
                             Step{true, true, false, false, false, SortingOrder::Towers}}) {
        rig.tower->EnableForIngredientPlacement(step.enable);
        if (step.finish) {
            rig.tower->FinishIngredientPlacement();
        }
        EXPECT_EQ(rig.tower->IsInIngredientPlacementMode(), step.placementMode);
        EXPECT_EQ(enabledArea->activeSelf(), step.enabledShown);
        EXPECT_EQ(disabledArea->activeSelf(), step.disabledShown);
        // Levels are counted from the base here, not from the component as in SetTower, so the
        // body gets 3 where it got 1 before.
        EXPECT_EQ(OrderOf(body), step.base + 3);
    }
}

TEST_F(TowerTest, EnemyTestsRejectFriendsDeadAndDestroyedObjects) {
    rig.tower->SetTower(Component("Tower_1"), bullets, "cannon", 1);
    TestTarget* enemy = MakeTarget("Enemy", {0, 0, 1});
    TestTarget* dead = MakeTarget("Dead", {0, 0, 1});
    dead->alive = false;
    TestTarget* gone = MakeTarget("Gone", {0, 0, 1});
    Engine::Ref<ABattleObject> goneRef(gone);
    Engine::Object::Destroy(&gone->gameObject());
    // Destruction takes effect at the end of the frame. Without this step the reference would
    // still lead to a living object.
    driver.Step();
    struct Case {
        Engine::Ref<ABattleObject> object;
        bool enemy;
        bool valid;
    };
    // Being an enemy depends on the team, being a valid target also on being alive, which is why
    // the dead one is an enemy but not valid. A destroyed object and an empty reference must give
    // false for both.
    for (const Case& c : {Case{enemy, true, true}, Case{MakeTarget("Friend", {}, Team::PlayerTeam), false, false},
                          Case{dead, true, false}, Case{goneRef, false, false}, Case{{}, false, false}}) {
        EXPECT_EQ(rig.tower->IsEnemy(c.object), c.enemy);
        EXPECT_EQ(rig.tower->IsValidTarget(c.object), c.valid);
    }
}

TEST_F(TowerTest, MainPointDamageShowsTheFacesThrottledHurtExpression) {
    auto bus = std::make_shared<Core::Services::Events::Impl::EventBus>();
    rig.tower->Construct(bus, std::make_shared<GameTests::RecordingProgression>());
    DefaultTowerComponent* component = Component("Tower_1");
    auto* faceObject = Engine::GameObject::Create("Face", &component->transform());
    auto* helper =
        TowerTests::MakeFaceAnimator(*faceObject, {"Attack", "Hit"}, Engine::AnimatorControllerParameterType::Bool);
    TowerFace::Settings settings;
    settings.faceAnimator = helper;
    faceObject->AddComponent<TowerFace>()->Assemble(settings);
    rig.tower->SetTower(component, bullets, "cannon", 1);
    driver.Step(); // the tower subscribes at its start

    bus->Publish(Features::Events::GlobalEvents::MainPointDamagedEvent{});
    EXPECT_TRUE(helper->Animator()->GetBool("Hit"));
    // Forty frames are about 0.67 s: longer than the 0.5 s expression, so it has ended, yet short
    // enough that the pause after it still holds back the next one.
    driver.Step(40);
    EXPECT_FALSE(helper->Animator()->GetBool("Hit"));
    bus->Publish(Features::Events::GlobalEvents::MainPointDamagedEvent{});
    EXPECT_FALSE(helper->Animator()->GetBool("Hit")) << "within the pause after the last one";

    Engine::Object::Destroy(rig.base);
    // The base and its children are gone after this step, so the event published next would reach
    // a dead tower if its subscription had stayed on the bus.
    driver.Step();
    bus->Publish(Features::Events::GlobalEvents::MainPointDamagedEvent{});
    EXPECT_EQ(Errors(), 0u) << "the destroyed tower left the bus";
}

TEST(TowerConstruct, TheFirstMissingServiceIsNamed) {
    // This test does not use the fixture and needs its own driver, created before the first object
    // and destroyed last.
    Engine::HeadlessDriver driver;
    auto* tower = Engine::GameObject::Create("Base")->AddComponent<Tower>();
    const auto bus = std::make_shared<Core::Services::Events::Impl::EventBus>();
    // With both services absent the event bus must be named, so it is checked first. Once it is
    // given, the error moves on to the progression service.
    const std::pair<std::shared_ptr<Core::Services::Events::IEventBus>, const char*> cases[] = {
        {nullptr, "eventBus"}, {bus, "progressionService"}};
    for (const auto& [eventBus, name] : cases) {
        try {
            tower->Construct(eventBus, nullptr);
            ADD_FAILURE() << "expected an ArgumentNullError naming " << name;
        } catch (const Engine::ArgumentNullError& error) {
            EXPECT_NE(std::string(error.what()).find(name), std::string::npos);
        }
    }
}

} // namespace
