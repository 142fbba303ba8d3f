/*
 * Drives the object pools against a live engine scene: what a request hands out, when a copy
 * counts as free, and how a pool grows, repairs itself and is emptied. Pools work only while a
 * pool manager exists, so the fixture creates one along with an inactive template and a container,
 * and each test builds its pools on top. A copy is in use while it is active and returns by being
 * deactivated, so tests steer the pool through the active flag alone. Destruction is followed by a
 * driver step before its effects are checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Services/PoolManager/Impl/Pool.h"
#include "Core/Services/PoolManager/Impl/PoolGeneric.h"
#include "Core/Services/PoolManager/Impl/PoolManager.h"
#include "Support/GameTest.h"
#include "engine/Assets/ClassRegistry.h"
#include "engine/Objects/Transform.h"

using namespace Core::Services::PoolManager;
using Core::Services::PoolManager::Impl::Pool;

namespace {

// An empty component that gives the generic pool a type to look up on its copies. Describe lists
// no fields because there is no state to carry over to a clone.
class Marker final : public Engine::Behaviour {
  public:
    static void Describe(Engine::FieldList<Marker>&) {}
};

class PoolTest : public GameTests::GameTest {
  protected:
    // Copies are clones, and only registered classes can be cloned.
    const bool registered = (Engine::ClassRegistry::Register<Marker>("PoolTestMarker"), true);
    // Members are built in declaration order, so the class is registered and the manager exists
    // before the template and before any pool in a test body.
    Impl::PoolManager* manager = Engine::GameObject::Create("Pools")->AddComponent<Impl::PoolManager>();
    Engine::GameObject* prefab = MakeTemplate("Bullet");
    Engine::Transform* container = &Engine::GameObject::Create("Container")->transform();

    // The template is switched off after its component is added. It carries Marker so that the
    // same template serves both the plain pools and PoolGeneric<Marker>.
    static Engine::GameObject* MakeTemplate(const std::string& name) {
        auto* object = Engine::GameObject::Create(name);
        object->AddComponent<Marker>();
        object->SetActive(false);
        return object;
    }
};

TEST_F(PoolTest, PoolWithoutGrowthHandsOutItsCopiesThenNothing) {
    // The settings take the pool name, template, starting size, whether the pool may grow, and the
    // container that parents the copies.
    Pool pool(PoolSettings("Bullets", prefab, 3, false, container));
    std::vector<Engine::GameObject*> handed;
    for (int i = 0; i < 3; ++i) {
        handed.push_back(pool.GetPooledObject(true));
        ASSERT_NE(handed.back(), nullptr);
        EXPECT_TRUE(handed.back()->activeSelf());
        EXPECT_EQ(handed.back()->transform().parent(), container);
    }
    EXPECT_EQ(handed[0]->name(), "Bullet(Clone) 1");
    EXPECT_NE(handed[0], handed[1]);
    // All three copies are active and growth is off, so the fourth request has nothing to give and
    // yields null instead of an error.
    EXPECT_EQ(pool.GetPooledObject(true), nullptr);

    // Deactivating is all it takes to return a copy; the pool is not told. Only this copy is free,
    // so the next request must pick it.
    handed[1]->SetActive(false);
    EXPECT_EQ(pool.GetPooledObject(true), handed[1]) << "a returned copy is handed out again";
}

TEST_F(PoolTest, GrowingPoolNamesTheExtraCopyWithTheGrowthMarkAndTheCount) {
    Pool pool(PoolSettings("Bullets", prefab, 3, true, container));
    for (int i = 0; i < 3; ++i) {
        pool.GetPooledObject(true);
    }
    // The three starting copies are in use, so this fourth request has to create one. Its name
    // carries "e" and the new total, 4, where a starting copy has just its number.
    Engine::GameObject* extra = pool.GetPooledObject(Engine::Vector3(1.0f, 2.0f, 3.0f), true);
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->name(), "Bullet(Clone) e4");
    EXPECT_EQ(extra->transform().position(), Engine::Vector3(1.0f, 2.0f, 3.0f));
    // The manager's total covers the three starting copies and the extra one, so growth is counted
    // like the initial fill.
    EXPECT_EQ(manager->SpawnedObjectsAmount(), 4);
    EXPECT_EQ(pool.PooledObjects().size(), 4u);
}

TEST_F(PoolTest, CopyDestroyedFromOutsideIsReplacedInPlace) {
    Pool pool(PoolSettings("Bullets", prefab, 2, false, container));
    pool.Initialize();
    // The pool holds references that go empty when their object is destroyed. The step lets the
    // destruction take effect before the pool looks at slot 0 again.
    Engine::Object::Destroy(pool.PooledObjects()[0].TryGet());
    driver.Step();
    Engine::GameObject* handed = pool.GetPooledObject(true);
    ASSERT_NE(handed, nullptr);
    // Slot 1 still holds a free copy, yet the request refills the emptied slot 0 and hands that
    // one out. The list keeps its length, and the new copy is numbered 3, after the original 1 and
    // 2.
    EXPECT_EQ(pool.PooledObjects()[0].TryGet(), handed);
    EXPECT_EQ(handed->name(), "Bullet(Clone) 3");
}

TEST_F(PoolTest, HierarchyFormCountsCopiesUnderAnInactiveParentAsFree) {
    Pool pool(PoolSettings("Bullets", prefab, 1, false, container));
    Engine::GameObject* copy = pool.GetPooledObject(true);
    // Switching off the parent leaves the copy's own flag on. The plain request reads that flag
    // and sees a copy in use, while the hierarchy form sees an object that is not active in the
    // scene and hands it out again.
    container->gameObject().SetActive(false);
    EXPECT_EQ(pool.GetPooledObject(true), nullptr) << "active itself: in use";
    EXPECT_EQ(pool.GetHierarchyPooledObject(true), copy);
}

TEST_F(PoolTest, SettingsAreAppliedUnderTheNewParent) {
    Pool pool(PoolSettings("Bullets", prefab, 1, false, container));
    auto* parent = Engine::GameObject::Create("Parent");
    // The parent is turned so that local and world rotation differ. A rotation applied before the
    // move to the new parent, or applied as a world rotation, would not read back as the requested
    // local one.
    parent->transform().SetEulerAngles(Engine::Vector3(0.0f, 90.0f, 0.0f));
    const Engine::Quaternion local = Engine::Quaternion::Euler(10.0f, 20.0f, 30.0f);
    PooledObjectSettings settings(true, false);
    settings.SetParrent(&parent->transform()).SetLocalRotation(local).SetLocalScale(2.0f);
    Engine::GameObject* copy = pool.GetPooledObject(settings);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().parent(), &parent->transform());
    // Quaternions pass through floating-point maths, so the check allows a small angle between
    // them instead of demanding equal components.
    EXPECT_LT(Engine::Quaternion::Angle(copy->transform().localRotation(), local), 0.01f);
    EXPECT_EQ(copy->transform().localScale(), Engine::Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_TRUE(copy->activeSelf());
}

TEST_F(PoolTest, MissingTemplateIsLoggedAndGivesNothing) {
    // Growth is allowed here, so the null result comes from the missing template and not from a
    // full pool.
    Pool single(PoolSettings("Empty", nullptr, 2, true, container));
    EXPECT_EQ(single.GetPooledObject(true), nullptr);
    EXPECT_TRUE(LogHas(Engine::LogLevel::Error, "[PoolManager] There's no attached prefab at pool: \"Empty\""));

    Pool multi(PoolSettings("Mixed", {{prefab, 50, false}, {nullptr, 50, false}}, 1, false, container));
    multi.Initialize();
    EXPECT_TRUE(LogHas(Engine::LogLevel::Error, "[PoolManager] There's not attached prefab at pool: \"Mixed\""));
    EXPECT_TRUE(multi.IsInited());
    // The copy lists stay aligned with the prefab entries: the entry without a template keeps an
    // empty list at index 1, and the pool still counts as initialized. Index 5 lies beyond the two
    // entries and gives null.
    EXPECT_EQ(multi.MultiPooledObjects()[0].size(), 1u);
    EXPECT_TRUE(multi.MultiPooledObjects()[1].empty());
    EXPECT_FALSE(multi.IsAllPrefabsAssigned());
    EXPECT_EQ(multi.GetMultiPooledObjectByIndex(5, {}), nullptr);
}

TEST_F(PoolTest, WithoutAManagerNoCopyIsMade) {
    Engine::Object::Destroy(manager);
    // The step completes the manager's removal before the pool is built. Size 2 with growth on
    // means that only the absent manager can be the cause of the null.
    driver.Step();
    Pool pool(PoolSettings("Bullets", prefab, 2, true, container));
    EXPECT_EQ(pool.GetPooledObject(true), nullptr);
    EXPECT_TRUE(LogHas(Engine::LogLevel::Error, "No pool manager"));
}

TEST_F(PoolTest, MultiPoolPicksByWeightAndByIndex) {
    Engine::GameObject* other = MakeTemplate("Shell");
    // Each entry starts with one copy. The five requests below keep their copies active, so all
    // but the first also make the second entry grow.
    Pool pool(PoolSettings("Mixed", {{prefab, 0, false}, {other, 5, false}}, 1, true, container));
    for (int i = 0; i < 5; ++i) {
        Engine::GameObject* copy = pool.GetPooledObject(true);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->name().rfind("Shell", 0), 0u) << "a zero weight is never picked";
    }
    // Asking by index bypasses the weights, so the entry with weight 0 can still be handed out.
    Engine::GameObject* byIndex = pool.GetMultiPooledObjectByIndex(0, PooledObjectSettings(true, false));
    ASSERT_NE(byIndex, nullptr);
    EXPECT_EQ(byIndex->name().rfind("Bullet", 0), 0u);
}

TEST(PoolWeights, UnlockedEntriesShareWhatTheLockedOnesLeaveOfAHundred) {
    struct Case {
        std::vector<std::pair<int, bool>> entries;
        std::vector<int> expected;
    };
    // Locked weights stay, and the others split the rest of 100 evenly whatever they held before:
    // 70 leaves 30, giving 15 and 15. An uneven split gives the remainder to the front, so 100
    // over three is 34, 33, 33. Locked weights above 100 leave 0, not a negative share.
    const std::vector<Case> cases = {
        {{{70, true}, {1, false}, {1, false}}, {70, 15, 15}},
        {{{10, true}, {0, false}, {0, false}, {0, false}}, {10, 30, 30, 30}},
        {{{5, false}, {5, false}, {5, false}}, {34, 33, 33}},
        {{{120, true}, {5, false}}, {120, 0}},
    };
    for (const Case& c : cases) {
        std::vector<MultiPoolPrefab> prefabs;
        for (const auto& [weight, locked] : c.entries) {
            prefabs.emplace_back(nullptr, weight, locked);
        }
        PoolSettings settings("Weights", prefabs, 1, true, nullptr);
        settings.RecalculateWeights();
        std::vector<int> weights;
        for (const MultiPoolPrefab& entry : settings.multiPoolPrefabsList) {
            weights.push_back(entry.weight);
        }
        EXPECT_EQ(weights, c.expected);
    }
}

TEST_F(PoolTest, ReturnToPoolEverythingDeactivatesAndReparentsAndClearDestroys) {
    Pool pool(PoolSettings("Bullets", prefab, 2, false, container));
    auto* elsewhere = Engine::GameObject::Create("Elsewhere");
    PooledObjectSettings settings(true, false);
    settings.SetParrent(&elsewhere->transform());
    Engine::GameObject* copy = pool.GetPooledObject(settings);
    // The copy was moved under another parent when handed out, so returning it has to undo both
    // the activation and the move.
    pool.ReturnToPoolEverything(true);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->transform().parent(), container);

    // A raw pointer could not show that the object is gone, while this reference turns false once
    // the destruction has been carried out.
    Engine::Ref<Engine::GameObject> kept = copy;
    pool.Clear();
    driver.Step();
    EXPECT_FALSE(kept);
    EXPECT_TRUE(pool.PooledObjects().empty());
}

TEST_F(PoolTest, GenericPoolGivesComponentsAndGrowsForABatch) {
    Impl::PoolGeneric<Marker> pool(PoolSettings("Markers", prefab, 2, false, container));
    // Growth is off and the pool starts with 2, but a batch request still creates the missing
    // third copy. That copy stays in the pool, which is why ForEach visits 3 components.
    const std::vector<Marker*> batch = pool.GetPooledComponents(3, PooledObjectSettings(true, false));
    ASSERT_EQ(batch.size(), 3u);
    for (Marker* marker : batch) {
        ASSERT_NE(marker, nullptr);
        EXPECT_TRUE(marker->gameObject().activeSelf());
    }
    int visited = 0;
    pool.ForEach([&visited](Marker&) { ++visited; });
    EXPECT_EQ(visited, 3);

    Engine::GameObject* bare = Engine::GameObject::Create("Bare");
    bare->SetActive(false);
    // The template lacks the component, so the typed request gives null and the error names both
    // the type and the pool.
    Impl::PoolGeneric<Marker> wrong(PoolSettings("Wrong", bare, 1, false, container));
    EXPECT_EQ(wrong.GetPooledComponent(true), nullptr);
    EXPECT_TRUE(LogHas(Engine::LogLevel::Error, "There's no attached component of type: Marker on prefab at pool called: Wrong"));
}

TEST_F(PoolTest, ManagerRegistersAuthoredPoolsAndStopsAtADuplicateName) {
    auto* object = Engine::GameObject::Create("Authored");
    // Keeping the object inactive delays the component's start-up, so its pools can be set before
    // it registers them. Activating it below triggers the registration.
    object->SetActive(false);
    auto* authored = object->AddComponent<Impl::PoolManager>();
    authored->SetPools({PoolSettings("A", prefab, 1, false, container), PoolSettings("A", prefab, 1, false, container),
                        PoolSettings("B", prefab, 1, false, container)});
    Engine::Object::Destroy(manager);
    driver.Step();
    EXPECT_FALSE(Impl::PoolManager::PoolExists("A")) << "no manager";
    object->SetActive(true);

    EXPECT_EQ(Impl::PoolManager::instance(), authored);
    EXPECT_TRUE(Impl::PoolManager::PoolExists("A"));
    // Registration stops at the second "A": the first one stays registered and filled, and "B" is
    // not reached even though its own name is unique.
    EXPECT_FALSE(Impl::PoolManager::PoolExists("B"));
    EXPECT_TRUE(LogHas(Engine::LogLevel::Error, "\"A\""));
    ASSERT_NE(authored->GetPool("A"), nullptr);
    EXPECT_EQ(authored->GetPool("A")->PooledObjects().size(), 1u);
    EXPECT_FALSE(authored->GetPool("A")->IsRuntimeCreated());
    // A pool built directly reports itself as runtime created, unlike one that came from the
    // manager's authored list.
    EXPECT_TRUE(Pool(PoolSettings("C", prefab, 0, false, container)).IsRuntimeCreated());
}

} // namespace
