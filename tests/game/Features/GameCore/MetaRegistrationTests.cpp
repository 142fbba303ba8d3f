// The meta-game services registered the way their scopes register them: each resolves with
// its dependencies, and the game items service also answers the in-battle cards.
#include <gtest/gtest.h>

#include <memory>

#include "Core/Services/Events/Impl/EventBus.h"
#include "Features/GameCore/Items/Impl/GameItemsManagementService.h"
#include "Features/GameCore/Locations/Impl/LocationManagementService.h"
#include "Features/GameCore/MetaTestSupport.h"
#include "Features/Money/Impl/WalletFacade.h"
#include "Features/Money/Impl/WalletService.h"
#include "Features/Progression/Impl/ProgressionService.h"
#include "Features/ServiceLocator/GameSceneServiceLocator.h"
#include "Support/GameTest.h"
#include "Support/TempDataFolder.h"
#include "engine/Injection/Container.h"
#include "engine/Injection/ContainerBuilder.h"
#include "engine/Objects/GameObject.h"
#include "engine/Runtime/Runtime.h"

namespace {

using namespace Features;

// The content folder has to be in place before LoadGameSettings runs in the test, since the
// settings are read from it.
class MetaRegistrationTest : public GameTests::GameTest {
  protected:
    GameTests::TempDataFolder folder;
    MetaTests::ContentFolder content;
};

TEST_F(MetaRegistrationTest, ServicesResolveThroughTheScopeChain) {
    Engine::ContainerBuilder application;
    // One spy instance is registered under both interfaces, so services that ask for either share
    // the same storage and counters.
    application.RegisterInstance(std::make_shared<MetaTests::SaveLoadSpy>())
        .As<Modules::SaveLoad::ISaveLoadService, Modules::SaveLoad::ISaveLoadFacade>();
    application.Register<Core::Services::Events::Impl::EventBus>().As<Core::Services::Events::IEventBus>();
    application.Register<Progression::Impl::ProgressionService>().AsImplementedInterfaces();
    // Built first because the global scope needs it as its parent.
    std::shared_ptr<Engine::Container> applicationScope = application.Build();

    Engine::ContainerBuilder global;
    global.Register<Money::Impl::WalletService>().As<Money::IWalletService>();
    // A library without any data is enough, as the wallet facade is only resolved here and its
    // money is never touched. It can be found by its own type and by its interface.
    global.RegisterInstance(Engine::Ref<Money::Data::MoneyLibrary>(Engine::CreateObject<Money::Data::MoneyLibrary>()))
        .AsSelf()
        .As<Money::Data::IMoneyLibrary>();
    global.Register<Money::Impl::WalletFacade>().As<Money::IWalletFacade>();
    global.RegisterInstance(MetaTests::LoadGameSettings(content, true));
    // Registered under its interfaces only, which is how one registration can serve both the meta
    // game and the in-battle cards.
    global.Register<GameCore::Items::Impl::GameItemsManagementService>().AsImplementedInterfaces();
    global.Register<GameCore::Locations::Impl::LocationManagementService>().AsImplementedInterfaces();
    // The global builder registers no save/load facade, so the items and location services can get
    // theirs only through this parent link.
    std::shared_ptr<Engine::Container> globalScope = global.Build(applicationScope);

    auto items = globalScope->Resolve<GameCore::Items::IGameItemsManagementService>();
    auto cardItems = globalScope->Resolve<GameLevel::Services::IInGameCardItemsService>();
    // The two interface pointers may hold different addresses even for one object. Casting to void
    // pointer gives the start of the complete object, so equality proves that both interfaces lead
    // to a single instance.
    EXPECT_EQ(dynamic_cast<void*>(items.get()), dynamic_cast<void*>(cardItems.get()));
    EXPECT_NE(globalScope->Resolve<GameCore::Locations::ILocationManagementService>(), nullptr);
    EXPECT_NE(globalScope->Resolve<Money::IWalletFacade>(), nullptr);
    // Kept so that the locator's progression service can be compared with this exact instance
    // below.
    auto progression = applicationScope->Resolve<Progression::IProgressionService>();
    EXPECT_NE(progression, nullptr);

    // As when the game scene loads: the scope is built before the scene's objects wake, so the
    // locator is still in the scene (its Awake moves it to the persistent one).
    std::shared_ptr<Engine::Container> gameSceneScope;
    // Declared outside the block, as the checks after it use the pointer once the construction
    // scope has ended. It only observes the component.
    ServiceLocator::GameSceneServiceLocator* locator = nullptr;
    {
        // The enclosing braces set the order: this scope closes after the game scene container is
        // built, and only then may the new component wake. Without it the locator would already
        // have left the scene when the container looks for it.
        Engine::ConstructionScope sceneConstruction;
        locator = Engine::GameObject::Create("Locator")->AddComponent<ServiceLocator::GameSceneServiceLocator>();
        Engine::ContainerBuilder gameScene;
        gameScene.RegisterInstance(std::make_shared<MetaTests::FakeTouch>()).As<Core::Services::Touch::ITouchListenerService>();
        gameScene.RegisterInstance(std::make_shared<MetaTests::FakeTimeScale>())
            .As<Core::Services::TimeManagement::ITimeScaleManagementService>();
        // Looks up the component that already sits in the scene instead of creating one, so it
        // must come after AddComponent. The pointer comparison below confirms that it is the same
        // object.
        gameScene.RegisterComponentInHierarchy<ServiceLocator::GameSceneServiceLocator>().AsImplementedInterfaces();
        // Completes the chain from game scene to global to application, along which a service not
        // found in one scope is sought in its parent.
        gameSceneScope = gameScene.Build(globalScope);
    }

    EXPECT_EQ(gameSceneScope->Resolve<ServiceLocator::IGameSceneServiceLocator>().get(), locator);
    // Progression and the event bus are registered two scopes up, so matching instances show that
    // the locator was given the application's own objects rather than new ones.
    EXPECT_EQ(locator->Progression(), progression);
    EXPECT_EQ(locator->EventBus(), applicationScope->Resolve<Core::Services::Events::IEventBus>());
    // The touch and time services come from the game scene scope itself, so these checks cover the
    // locator's local dependencies.
    EXPECT_NE(locator->TouchListener(), nullptr);
    EXPECT_NE(locator->TimeScaleManagement(), nullptr);
}

} // namespace
