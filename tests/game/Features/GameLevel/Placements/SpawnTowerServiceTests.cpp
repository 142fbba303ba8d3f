/*
 * Exercises the service that builds towers on placements, upgrades them and puts ingredients on
 * them after a tap. Templates are read from JSON text in memory, and the fixture assembles a small
 * level by hand: placements, a tower container, a bullets container and settings. Building goes
 * from a free placement to a new tower with its component, and upgrading swaps the component while
 * the tower stays. The ingredient tests add an event bus, since a placement begins with a card,
 * waits for a tower click and ends with a card applied event. Destruction takes effect on a driver
 * step, so tests step before checking what is gone.
 */
#include "Core/Data/Constants.h"
#include "Core/Services/Events/Impl/EventBus.h"
#include "Features/Events/GlobalEvents.h"
#include "Features/GameLevel/Data/CardDtos/AddIngredientInGameCardDto.h"
#include "Features/GameLevel/Data/CardDtos/BuildNewTowerInGameCardDto.h"
#include "Features/GameLevel/Data/CardDtos/UpgradeIngredientInGameCardDto.h"
#include "Features/GameLevel/Data/CardDtos/UpgradeTowerInGameCardDto.h"
#include "Features/GameLevel/Placements/SpawnTowerService.h"
#include "Features/GameLevel/Services/LevelManagementService.h"
#include "Features/Towers/Components/BulletsContainer.h"
#include "Features/Towers/Components/TowerStatsComponent.h"
#include "Features/Towers/Ingredients/ATowerIngredient.h"
#include "Features/Towers/TowerClasses.h"
#include "Features/Towers/TowerTestSupport.h"
#include "Support/GameTest.h"
#include "engine/Assets/ClassRegistry.h"
#include "engine/Assets/ContentReader.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Assets/Prefab.h"
#include "engine/Rendering/RenderingClasses.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Runtime/Runtime.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using Features::GameLevel::Placements::SpawnTowerService;
using Features::Towers::Components::ATowerComponent;
using Features::Towers::Components::BulletsContainer;
using Features::Towers::Components::Tower;
using Features::Towers::Components::TowerPlacementComponent;

namespace {

// Turns JSON text into a prefab without touching the asset root. The classes are registered here,
// and not in the fixture constructor, because the fixture's member initializers already call this
// and the component types must be known when the text is read.
template <typename T> Engine::PrefabRef<T> ReadPrefab(const char* text, const char* file) {
    Engine::RegisterRenderingClasses();
    Features::Towers::RegisterTowerClasses();
    Engine::ClassRegistry::Register<TowerTests::RecordingAttack>("TowersTestRecordingAttack");
    auto tree = Engine::ContentReader::ReadPrefab(Engine::ContentReader::Parse(text, file), file);
    return Engine::PrefabRef<T>(Engine::CreateObject<Engine::Prefab>(file, tree));
}

// Object references are paths that begin with the root's own name, so TowerBase alone means the
// root, which also carries the stats and enemy finder components. No game settings are named here,
// which lets a test check that the built tower receives those of the level.
constexpr const char* BaseText = R"({"root": {"name": "TowerBase", "components": [
    {"type": "Tower", "fields": {"_team": "PlayerTeam",
        "_towerContainer": {"object": "TowerBase/TowerContainer"},
        "_ingredientsContainer": {"object": "TowerBase/Ingredients"},
        "_statsComponent": {"object": "TowerBase"}, "_findEnemyComponent": {"object": "TowerBase"}}},
    {"type": "TowerStatsComponent"},
    {"type": "CollisionTowerFindEnemyComponent", "fields": {"_initialTargetsCount": 2}}],
  "children": [{"name": "TowerContainer"}, {"name": "Ingredients"}]}})";

// The attack type is the recording test class registered in ReadPrefab. The Body child exists so
// that a test can read the sorting order its sprite gets.
constexpr const char* ComponentText = R"({"root": {"name": "Cannon", "components": [
    {"type": "DefaultTowerComponent"}, {"type": "TowersTestRecordingAttack"},
    {"type": "FeedbackTowerAnimationsComponent"}],
  "children": [{"name": "Body", "components": [{"type": "SpriteRenderer"}]}]}})";

// Member order matters: the prefabs come first and register the tower classes, and the level
// object must exist before the containers and services attached to it.
class SpawnTowerServiceTest : public GameTests::GameTest {
  protected:
    Engine::PrefabRef<Tower> basePrefab = ReadPrefab<Tower>(BaseText, "Tests/TowerBase.prefab.json");
    Engine::PrefabRef<ATowerComponent> cannonPrefab =
        ReadPrefab<ATowerComponent>(ComponentText, "Tests/Cannon.prefab.json");
    Engine::GameObject* levelObject = Engine::GameObject::Create("Level");
    Engine::Transform* towers = &Engine::GameObject::Create("Towers", &levelObject->transform())->transform();
    Engine::Transform* placements = &Engine::GameObject::Create("Placements", &levelObject->transform())->transform();
    BulletsContainer* bullets =
        Engine::GameObject::Create("Bullets", &levelObject->transform())->AddComponent<BulletsContainer>();
    Features::GameLevel::Services::LevelManagementService* level =
        levelObject->AddComponent<Features::GameLevel::Services::LevelManagementService>();
    SpawnTowerService* spawner = levelObject->AddComponent<SpawnTowerService>();
    Features::GameLevel::Data::GameSettings* settings = Engine::CreateObject<Features::GameLevel::Data::GameSettings>();

    // The placements are created before the spawner is assembled, because assembling hands it the
    // container it searches for them.
    SpawnTowerServiceTest() {
        Placement("P1", {-2, 0, 0}, placements);
        // Inactive, so it must be left out, and the first two towers stand at x -2 and 2 instead
        // of -2 and 0.
        Placement("P2", {0, 0, 0}, placements)->SetActive(false);
        Engine::GameObject* p3 = Placement("P3", {2, 0, 0}, placements);
        // Nested under P3 rather than directly under the container, so the search has to go deeper
        // than one level and list a parent before its child.
        Placement("P4", {2, 0, 3}, &p3->transform());
        level->Assemble({{}, settings, {}, &bullets->Container()});
        spawner->Assemble({level, {}, towers, placements});
    }

    // The position is set in world space after parenting: P4 ends at (2, 0, 3) although its parent
    // stands at (2, 0, 0).
    static Engine::GameObject* Placement(const std::string& name, Engine::Vector3 position, Engine::Transform* parent) {
        auto* object = Engine::GameObject::Create(name, parent);
        object->transform().SetPosition(position);
        object->AddComponent<TowerPlacementComponent>();
        return object;
    }
    ATowerComponent* Build() { return spawner->BuildTower(basePrefab, cannonPrefab, "cannon", 1); }
    // Counts tower components in the whole scene, so a copy that a refused build left behind would
    // raise the number even if the spawner did not know of it.
    static std::size_t TowerObjects() { return Engine::FindObjectsOfType<ATowerComponent>().size(); }
};

TEST_F(SpawnTowerServiceTest, BuildsOnTheFirstFreeActivePlacementInHierarchyOrderUntilNoneIsLeft) {
    // These are P1, P3 and P4. The same index is used for the spawner's placement list, which
    // pairs a placement with the tower built on it.
    const std::vector<Engine::Vector3> expected{{-2, 0, 0}, {2, 0, 0}, {2, 0, 3}};
    ASSERT_EQ(spawner->TowerPlacements().size(), 3u) << "the inactive marker is no placement";
    EXPECT_FALSE(spawner->ContainsBuiltTowers());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_TRUE(spawner->ContainsFreePlacement());
        ATowerComponent* component = Build();
        ASSERT_NE(component, nullptr);
        const Tower& tower = *component->Tower();
        EXPECT_EQ(tower.transform().position(), expected[i]);
        // Towers go under the tower container, not under their placement; they only take over its
        // position.
        EXPECT_EQ(tower.transform().parent(), towers);
        EXPECT_EQ(tower.transform().rotation(), Engine::Quaternion::identity());
        EXPECT_EQ(spawner->TowerPlacements()[i].second.TryGet(), &tower) << "placement " << i << " is built";
        EXPECT_EQ(component->BulletsContainer().TryGet(), &bullets->Container());
        EXPECT_EQ(tower.FindEnemyComponent()->TowerComponent().TryGet(), component);
        EXPECT_EQ(tower.GameSettings().TryGet(), settings) << "the template names none, so the level's";
    }
    EXPECT_TRUE(spawner->ContainsBuiltTowers());
    EXPECT_FALSE(spawner->ContainsFreePlacement());
    EXPECT_EQ(spawner->AllTowers().size(), 3u);

    // The fourth build finds the three placements taken and must return before it instantiates.
    EXPECT_EQ(Build(), nullptr);
    EXPECT_TRUE(LogHas(Engine::LogLevel::Warning, "no free placement"));
    EXPECT_EQ(TowerObjects(), 3u) << "nothing was instantiated for the refused build";
}

TEST_F(SpawnTowerServiceTest, BuiltTowerSortsAtTowersAndUpgradesInPlace) {
    ATowerComponent* first = Build();
    ASSERT_NE(first, nullptr);
    const auto* body = first->transform().Find("Body")->gameObject().GetComponent<Engine::SpriteRenderer>();
    // Compared through the constant, so moving the sorting layers does not break the test.
    EXPECT_EQ(body->sortingOrder(), Core::Data::Constants::SortingOrder::Towers + 1);

    Tower& tower = *first->Tower();
    // The same template is passed again, yet a new component must be created. The tower object is
    // kept, and with it the id, which the call does not take.
    ATowerComponent* second = spawner->UpgradeTower(tower, cannonPrefab, 2);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(tower.TowerComponent().TryGet(), second);
    EXPECT_EQ(tower.TowerInfo()->Level(), 2);
    EXPECT_EQ(tower.TowerInfo()->StringId(), "cannon");
    EXPECT_EQ(spawner->AllTowers().size(), 1u);
}

TEST_F(SpawnTowerServiceTest, AbsentTemplatesAndUnsetTowersAreRefusedWithoutInstantiating) {
    EXPECT_EQ(spawner->BuildTower({}, cannonPrefab, "cannon", 1), nullptr);
    EXPECT_TRUE(LogHas(Engine::LogLevel::Warning, "no tower base template"));
    EXPECT_EQ(spawner->BuildTower(basePrefab, {}, "cannon", 1), nullptr);
    EXPECT_TRUE(LogHas(Engine::LogLevel::Warning, "no template for the tower 'cannon' at level 1"));
    // The two refused builds must not have reserved anything: the first placement is still the
    // free one.
    EXPECT_EQ(spawner->GetFreePlacement().TryGet(), spawner->TowerPlacements()[0].first.TryGet());

    // A tower component added by hand has no built tower component inside, so there is nothing to
    // replace.
    auto* loose = Engine::GameObject::Create("Loose")->AddComponent<Tower>();
    EXPECT_EQ(spawner->UpgradeTower(*loose, cannonPrefab, 2), nullptr);
    EXPECT_TRUE(LogHas(Engine::LogLevel::Warning, "cannot be upgraded before it is built"));
    ATowerComponent* built = Build();
    ASSERT_NE(built, nullptr);
    // With no template to swap in, the existing component must survive, hence the count of one
    // below.
    EXPECT_EQ(spawner->UpgradeTower(*built->Tower(), {}, 2), nullptr);
    EXPECT_EQ(TowerObjects(), 1u);
}

TEST_F(SpawnTowerServiceTest, DestroyedTowerFreesItsPlacementAndALevelWithoutPlacementsSaysSo) {
    ATowerComponent* built = Build();
    ASSERT_NE(built, nullptr);
    // The whole tower object is destroyed, not just a component. After the step the placement's
    // reference to it no longer resolves, which is what makes the placement free again.
    Engine::Object::Destroy(&built->Tower()->gameObject());
    driver.Step();
    EXPECT_EQ(spawner->GetFreePlacement().TryGet(), spawner->TowerPlacements()[0].first.TryGet());
    EXPECT_TRUE(spawner->AllTowers().empty());

    auto* empty = Engine::GameObject::Create("EmptyLevel")->AddComponent<SpawnTowerService>();
    // The container has no children, so the warning is expected from assembling alone, before a
    // build is tried.
    empty->Assemble({{}, {}, nullptr, &Engine::GameObject::Create("NoPlacements")->transform()});
    EXPECT_TRUE(LogHas(Engine::LogLevel::Warning, "no active tower placement"));
    EXPECT_EQ(empty->BuildTower(basePrefab, cannonPrefab, "cannon", 1), nullptr);
}

TEST_F(SpawnTowerServiceTest, CardsBuildAndUpgradeFromTheTowerCollectionOfTheLevelsSettings) {
    namespace Towers = Features::GameLevel::Data::Towers;
    namespace Cards = Features::GameLevel::Data::CardDtos;
    auto* type = Engine::CreateObject<Towers::InGameTowerLevelsSettings>();
    type->SetItemStringId("Cannon");
    type->SetDefaultTowerPrefab(cannonPrefab);
    const Towers::InGameTowerLevelsSettingsItem levelOne("Cannon I", 1, cannonPrefab);
    type->SetTowerLevels({levelOne});
    // The card says cannon while the type is called Cannon, so finding the type depends on a
    // lookup that ignores case. The tower then keeps the id in the card's spelling.
    const Cards::BuildNewTowerInGameCardDto build(levelOne, {}, "cannon", true);

    EXPECT_EQ(spawner->SpawnNewTower(build), nullptr) << "the settings name no base template yet";
    Towers::InGameTowersCollectionSettings collection;
    collection.SetTowerBasePrefab(basePrefab);
    collection.SetTowersSettings({type});
    // Set after the spawner was assembled and after a refused spawn, so the service must read the
    // settings when a card is carried out and not keep an earlier copy.
    settings->SetInGameTowersCollectionSettings(collection);

    ATowerComponent* built = spawner->SpawnNewTower(build);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->Tower()->TowerInfo()->StringId(), "cannon");
    // The card's item has no template and the type has no item for level 2, so the template can
    // come only from the type's default.
    const Cards::UpgradeTowerInGameCardDto upgrade(Towers::InGameTowerLevelsSettingsItem("Cannon II", 2),
                                                   built->Tower(), {}, "Cannon");
    ATowerComponent* upgraded = spawner->UpgradeExistingTower(upgrade);
    ASSERT_NE(upgraded, nullptr) << "a level without an item takes the type's default template";
    EXPECT_EQ(upgraded->Tower()->TowerInfo()->Level(), 2);

    // The card carries no tower, which must give a warning and a null result.
    const Cards::UpgradeTowerInGameCardDto orphan(levelOne, {}, {}, "Cannon");
    EXPECT_EQ(spawner->UpgradeExistingTower(orphan), nullptr);
    EXPECT_TRUE(LogHas(Engine::LogLevel::Warning, "no built tower to upgrade"));
}

TEST_F(SpawnTowerServiceTest, LevelTemplateNamesItsContainersAndPlacementsAreFoundWhenItWakes) {
    // The template names both containers through its fields, as a level loaded from content does.
    // B is inactive, so of the three markers only A and C count.
    const auto levelPrefab = ReadPrefab<SpawnTowerService>(R"({"root": {"name": "Level", "components": [
        {"type": "SpawnTowerService", "fields": {"_towersContainer": {"object": "Level/Towers"},
            "_towerPlacementsContainer": {"object": "Level/Placements"}}}],
      "children": [{"name": "Towers"}, {"name": "Placements", "children": [
          {"name": "A", "transform": {"localPosition": [1, 0, 0]}, "components": [{"type": "TowerPlacementComponent"}]},
          {"name": "B", "active": false, "components": [{"type": "TowerPlacementComponent"}]},
          {"name": "C", "transform": {"localPosition": [3, 0, 0]}, "components": [{"type": "TowerPlacementComponent"}]}]}]}})",
                                                           "Tests/Level.prefab.json");
    // Assemble is not called here: instantiating wakes the service, and that alone must fill the
    // placement list.
    auto* level = Engine::Instantiate<SpawnTowerService>(levelPrefab);
    ASSERT_EQ(level->TowerPlacements().size(), 2u);
    ATowerComponent* built = level->BuildTower(basePrefab, cannonPrefab, "cannon", 1);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->Tower()->transform().position(), (Engine::Vector3{1, 0, 0}));
    EXPECT_EQ(built->Tower()->transform().parent(), level->transform().Find("Towers"));
}

namespace Cards = Features::GameLevel::Data::CardDtos;
using Features::Events::GlobalEvents::CardAppliedEvent;
using Features::Events::GlobalEvents::TowerClickEvent;
using Features::GameLevel::Data::Ingredients::InGameIngredientLevelsSettingsItem;
using Features::Towers::Ingredients::ATowerIngredient;

// Builds a template for an ingredient that adds a fixed amount to the Damage stat, splicing the
// name and the bonus into the text. A bonus of 2 is written as 2.000000, which is still a valid
// JSON number.
Engine::Prefab* IngredientPrefab(const std::string& name, float damageBonus) {
    const std::string text = R"({"root": {"name": ")" + name + R"(", "components": [{"type": "DefaultIngredient",
        "fields": {"_modifiers": [{"_modifierStringId": "bonus",
            "_data": {"_statType": "Damage", "_type": "Additive", "_value": )" +
                             std::to_string(damageBonus) + "}}]}}]}}";
    return ReadPrefab<ATowerIngredient>(text.c_str(), ("Tests/" + name + ".prefab.json").c_str()).TryGet();
}

// Assembles the inherited spawner again, this time with an event bus, so that taps can reach it.
// The subscription is declared after the bus and the applied list, so it is destroyed before the
// two things it relies on.
class SpawnTowerIngredientTest : public SpawnTowerServiceTest {
  protected:
    std::shared_ptr<Core::Services::Events::Impl::EventBus> bus =
        std::make_shared<Core::Services::Events::Impl::EventBus>();
    Engine::Prefab* spiceOne = IngredientPrefab("Spice_1", 2.0f);
    Engine::Prefab* spiceTwo = IngredientPrefab("Spice_2", 3.0f);
    Cards::AddIngredientInGameCardDto addSpice{
        InGameIngredientLevelsSettingsItem("Spice", 1, spiceOne), "spice", {}, true};
    // Keeps the point of each card applied event in order; null is stored as well, for a card
    // answered without a point.
    std::vector<Engine::Transform*> applied;
    Core::Services::Events::Subscription cardApplied;

    SpawnTowerIngredientTest() {
        spawner->Assemble({level, {}, towers, placements, bus});
        cardApplied = bus->Subscribe<CardAppliedEvent>(Engine::Bind(this, &SpawnTowerIngredientTest::OnCardApplied));
    }
    void OnCardApplied(CardAppliedEvent& event) { applied.push_back(event.Point().TryGet()); }
    void Tap(Tower& tower) { bus->Publish(TowerClickEvent(&tower)); }
    // Runs a base value of 10 through the tower's stats, so a bonus of 2 reads as 12 and a bonus
    // of 3 as 13.
    static float Damage(const Tower& tower) {
        return tower.StatsComponent()->CalcFinalStat(10.0f, Features::Towers::Stats::StatType::Damage);
    }
};

TEST_F(SpawnTowerIngredientTest, PlacementWaitsForATapOnATowerWithoutAnIngredientThenEndsEverywhere) {
    // Both towers start without an ingredient. The first round gives one to plain, so that the
    // second round has one tower that must refuse and one that can accept.
    Tower& spiced = *Build()->Tower();
    Tower& plain = *Build()->Tower();
    ASSERT_TRUE(spawner->BeginTowerIngredientPlacement(addSpice));
    Tap(plain);
    ASSERT_TRUE(plain.HasIngredient());
    // Drops the event of the first round, so the checks below count the second one alone.
    applied.clear();

    ASSERT_TRUE(spawner->BeginTowerIngredientPlacement(addSpice));
    EXPECT_FALSE(plain.IsInIngredientPlacementMode()) << "a tower with an ingredient does not accept another";
    EXPECT_TRUE(spiced.IsInIngredientPlacementMode());
    Tap(plain);
    EXPECT_TRUE(spawner->IsIngredientPlacementPending()) << "the tap on a tower with an ingredient is ignored";
    EXPECT_TRUE(applied.empty());

    Tap(spiced);
    EXPECT_FALSE(spawner->IsIngredientPlacementPending());
    ASSERT_TRUE(spiced.HasIngredient());
    EXPECT_EQ(spiced.IngredientObject()->transform().parent(), spiced.IngredientsContainer().TryGet());
    EXPECT_EQ(spiced.TowerInfo()->IngredientInfo()->StringId(), "spice");
    EXPECT_FLOAT_EQ(Damage(spiced), 12.0f);
    // Comparing the whole list checks the point and also that the event was sent exactly once.
    EXPECT_EQ(applied, std::vector<Engine::Transform*>{spiced.IngredientsContainer().TryGet()});
    EXPECT_FALSE(spiced.IsInIngredientPlacementMode());
    EXPECT_FALSE(plain.IsInIngredientPlacementMode());

    Tap(plain);
    EXPECT_EQ(applied.size(), 1u) << "no longer listening once placed";
    const auto ingredients = spawner->AllIngredients();
    ASSERT_EQ(ingredients.size(), 2u);
    // The tower called spiced got its ingredient last but stands on the first placement, so it is
    // listed first: the order follows the placements, not the time of the taps.
    EXPECT_EQ(ingredients[0].TryGet(), spiced.IngredientObject().TryGet()) << "placement order";
    EXPECT_EQ(ingredients[1].TryGet(), plain.IngredientObject().TryGet());
}

TEST_F(SpawnTowerIngredientTest, UpgradeReplacesTheIngredientKeepingItsIdAndItsBonusDoesNotStack) {
    Tower& tower = *Build()->Tower();
    ASSERT_TRUE(spawner->BeginTowerIngredientPlacement(addSpice));
    Tap(tower);
    // Holds a reference to the old ingredient to see later that it was really destroyed and not
    // merely detached.
    const Engine::Ref<ATowerIngredient> old = tower.IngredientObject();

    const Cards::UpgradeIngredientInGameCardDto upgrade(InGameIngredientLevelsSettingsItem("Spice II", 2, spiceTwo),
                                                        &tower, {}, "spice");
    ATowerIngredient* upgraded = spawner->UpgradeTowerIngredient(upgrade);
    ASSERT_NE(upgraded, nullptr);
    EXPECT_EQ(tower.IngredientObject().TryGet(), upgraded);
    EXPECT_EQ(tower.TowerInfo()->IngredientInfo()->Level(), 2);
    // Base 10 plus the new bonus of 3. If the old bonus of 2 were still counted the result would
    // be 15, and since no step has run yet, it must be removed by the upgrade itself.
    EXPECT_FLOAT_EQ(Damage(tower), 13.0f);
    driver.Step();
    EXPECT_FALSE(old);
    EXPECT_EQ(spawner->AllIngredients().size(), 1u);
}

TEST_F(SpawnTowerIngredientTest, CardsThatCannotBeCarriedOutChangeNothingAndLeaveNoCopyBehind) {
    // No tower has been built at this point, so the placement must be refused instead of waiting
    // for a tap that cannot come.
    EXPECT_FALSE(spawner->BeginTowerIngredientPlacement(addSpice)) << "no tower can take it";
    EXPECT_TRUE(LogHas(Engine::LogLevel::Warning, "no tower can take it"));
    Tower& tower = *Build()->Tower();
    auto* busless = Engine::GameObject::Create("Busless")->AddComponent<SpawnTowerService>();
    busless->Assemble({{}, {}, towers, placements});
    EXPECT_FALSE(busless->BeginTowerIngredientPlacement(addSpice)) << "nothing could ever end the placement";

    // The tower exists but has no ingredient, and an upgrade must not add one.
    const Cards::UpgradeIngredientInGameCardDto noIngredient(
        InGameIngredientLevelsSettingsItem("Spice II", 2, spiceTwo), &tower, {}, "spice");
    EXPECT_EQ(spawner->UpgradeTowerIngredient(noIngredient), nullptr);

    // A template without an ingredient: the card is still answered and the mode still ends.
    Engine::Prefab* empty = ReadPrefab<Tower>(BaseText, "Tests/NotAnIngredient.prefab.json").TryGet();
    const Cards::AddIngredientInGameCardDto broken(InGameIngredientLevelsSettingsItem("Broken", 1, empty), "broken", {},
                                                   false);
    ASSERT_TRUE(spawner->BeginTowerIngredientPlacement(broken));
    Tap(tower);
    // The single null also proves that the refused cards above sent no event.
    EXPECT_EQ(applied, std::vector<Engine::Transform*>{nullptr}) << "answered with no point";
    EXPECT_FALSE(tower.HasIngredient());
    EXPECT_FALSE(tower.IsInIngredientPlacementMode());
    // The wrong template is itself a tower base, so a leftover copy would make this count 2 once
    // the step has carried out the destruction.
    driver.Step();
    EXPECT_EQ(Engine::FindObjectsOfType<Tower>().size(), 1u) << "the refused copy was destroyed";
    EXPECT_EQ(tower.IngredientsContainer()->childCount(), 0u);
}

TEST_F(SpawnTowerIngredientTest, DestroyedServiceStopsWaitingForTaps) {
    Tower& tower = *Build()->Tower();
    ASSERT_TRUE(spawner->BeginTowerIngredientPlacement(addSpice));
    // Destroys the service component alone; the tower and the bus live on, so the tap below is
    // still published. The fixture's spawner pointer must not be used after the step.
    Engine::Object::Destroy(spawner);
    driver.Step();
    Tap(tower);
    EXPECT_FALSE(tower.HasIngredient());
    EXPECT_TRUE(applied.empty());
}

} // namespace
