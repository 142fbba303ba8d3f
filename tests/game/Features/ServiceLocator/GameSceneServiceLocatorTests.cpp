/*
 * Hands a scene's service locator four services and reads them back by interface, by concrete
 * class and after destruction. The fixture builds a new locator object for each test and
 * constructs it with a real event bus, a progression service that shares that bus, and doubles for
 * touch and time scale. The tests then destroy the object, call its teardown directly, or swap one
 * service for a scene component, and check which lookups turn null.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Core/Services/Events/Impl/EventBus.h"
#include "Features/GameCore/MetaTestSupport.h"
#include "Features/Money/IWalletService.h"
#include "Features/Progression/Impl/ProgressionService.h"
#include "Features/ServiceLocator/GameSceneServiceLocator.h"
#include "Support/GameTest.h"
#include "Support/TempDataFolder.h"
#include "engine/Objects/GameObject.h"
#include "Support/ServiceDoubles.h"

using Features::ServiceLocator::GameSceneServiceLocator;

namespace {

class GameSceneServiceLocatorTest : public GameTests::GameTest {
  protected:
    GameSceneServiceLocatorTest() {
        locator = Engine::GameObject::Create("Locator")->AddComponent<GameSceneServiceLocator>();
        locator->Construct(progression, bus, touch, timeScale);
    }

    GameTests::TempDataFolder folder;
    std::shared_ptr<Core::Services::Events::Impl::EventBus> bus = std::make_shared<Core::Services::Events::Impl::EventBus>();
    // Takes `bus` in its initialiser, and members are initialised in declaration order, so this
    // has to stay below `bus`.
    std::shared_ptr<Features::Progression::IProgressionService> progression =
        std::make_shared<Features::Progression::Impl::ProgressionService>(bus, std::make_shared<MetaTests::SaveLoadSpy>());
    std::shared_ptr<MetaTests::FakeTouch> touch = std::make_shared<MetaTests::FakeTouch>();
    std::shared_ptr<MetaTests::FakeTimeScale> timeScale = std::make_shared<MetaTests::FakeTimeScale>();
    GameSceneServiceLocator* locator = nullptr;
};

TEST_F(GameSceneServiceLocatorTest, GivesTheFourServicesUnderTheirInterfacesOnly) {
    ASSERT_EQ(GameSceneServiceLocator::Instance(), locator);
    EXPECT_EQ(locator->Progression(), progression);
    EXPECT_EQ(locator->EventBus(), bus);
    EXPECT_EQ(locator->TouchListener(), touch);
    EXPECT_EQ(locator->TimeScaleManagement(), timeScale);

    EXPECT_EQ(locator->Resolve<Features::Money::IWalletService>(), nullptr);
    EXPECT_EQ(locator->Resolve<Core::Services::Events::Impl::EventBus>(), nullptr); // the class is not the key
}

TEST_F(GameSceneServiceLocatorTest, ADestroyedLocatorGivesNothing) {
    Engine::Object::Destroy(&locator->gameObject());
    // One frame is stepped before looking, so the test says nothing about the locator during the
    // frame of the Destroy call.
    driver.Step(1);

    EXPECT_EQ(GameSceneServiceLocator::Instance(), nullptr);
    EXPECT_FALSE(GameSceneServiceLocator::HasInstance());
}

TEST_F(GameSceneServiceLocatorTest, EmptiesItsTableWhenDestroyed) {
    // Called directly, so the object still exists and the lookups below read its emptied table
    // instead of a destroyed locator.
    locator->OnDestroy();
    EXPECT_EQ(locator->Progression(), nullptr);
    EXPECT_EQ(locator->Resolve<Core::Services::Touch::ITouchListenerService>(), nullptr);
}

TEST_F(GameSceneServiceLocatorTest, ItsObjectSurvivesSceneLoads) {
    EXPECT_EQ(locator->gameObject().scene().name(), Engine::Runtime::Instance().Scenes().PersistentScene().name());
}

/// Touch input as the game scene provides it: a scene component.
class SceneTouch final : public Engine::Behaviour, public GameTests::TouchDouble {};

TEST_F(GameSceneServiceLocatorTest, AStoredSceneComponentIsGivenOnlyWhileItLives) {
    Engine::GameObject* sceneObject = Engine::GameObject::Create("Touch");
    SceneTouch* sceneTouch = sceneObject->AddComponent<SceneTouch>();
    // The container hands components out without owning them.
    locator->Construct(progression, bus, std::shared_ptr<SceneTouch>(std::shared_ptr<void>(), sceneTouch), timeScale);
    EXPECT_EQ(locator->TouchListener().get(), sceneTouch);

    Engine::Object::Destroy(sceneObject);
    driver.Step(1);
    // The pointer given above has no owner, so its use count can't tell that the component is
    // gone. The null has to come from the component's own lifetime, and the other services must
    // stay available.
    EXPECT_EQ(locator->TouchListener(), nullptr);
    EXPECT_EQ(locator->EventBus(), bus);
}

} // namespace
