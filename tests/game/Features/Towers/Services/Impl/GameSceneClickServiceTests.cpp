/*
 * Checks how the start of a touch becomes a click on a tower: the click service takes the screen
 * position, looks through the camera for a tower component there and announces it. The outcome is
 * recorded twice, in raised by the service's own callback and in published by the event bus, which
 * is handed to the towers and not to the service. Nothing is heard until Initialize, so each test
 * first sets up its towers and then calls it at the point it needs.
 */
#include "Core/Services/Events/Impl/EventBus.h"
#include "Core/Services/Touch/ITouchListenerService.h"
#include "Features/Events/GlobalEvents.h"
#include "Features/Towers/Services/Impl/GameSceneClickService.h"
#include "Features/Towers/TowerTestSupport.h"
#include "Support/GameTest.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Platform/Errors.h"
#include "engine/Rendering/Camera.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "Support/ServiceDoubles.h"
#include "engine/Rendering/Screen.h"
#include "Support/LevelServiceDoubles.h"

using namespace TowerTests;
using Core::Services::Touch::TouchData;
using Features::Towers::Components::ATowerComponent;
using Features::Towers::Data::SelectTargetsType;
using Features::Towers::Services::Impl::GameSceneClickService;

namespace {


class GameSceneClickServiceTest : public GameTests::GameTest {
  protected:
    std::shared_ptr<GameTests::TouchDouble> touches = std::make_shared<GameTests::TouchDouble>();
    std::shared_ptr<Core::Services::Events::Impl::EventBus> bus =
        std::make_shared<Core::Services::Events::Impl::EventBus>();
    Engine::Camera* camera = MakeCamera("MainCamera");
    // Goes empty when the camera is destroyed, which the raw pointer beside it cannot do; Touch
    // relies on that.
    Engine::Ref<Engine::Camera> cameraAlive{camera};
    GameSceneClickService* service = Engine::GameObject::Create("Clicks")->AddComponent<GameSceneClickService>();
    std::vector<std::string> published;
    Core::Services::Events::Subscription towerClicks;
    std::vector<std::string> raised;

    GameSceneClickServiceTest() {
        // Initialize is deliberately not called here, because one test checks that touches are
        // ignored before it.
        service->Construct(touches);
        service->AddTowerClicked(Engine::Bind(this, &GameSceneClickServiceTest::OnTowerClicked));
        towerClicks = bus->Subscribe<Features::Events::GlobalEvents::TowerClickEvent>(
            Engine::Bind(this, &GameSceneClickServiceTest::OnTowerClickEvent));
    }

    static Engine::Camera* MakeCamera(const std::string& tag) {
        auto* object = Engine::GameObject::Create("Camera");
        object->SetTag(tag);
        // High above the ground and turned 90 degrees to look straight down, so towers placed by x
        // and z lie side by side on the screen.
        object->transform().SetPosition({0, 30, 0});
        object->transform().SetRotation(Engine::Quaternion::Euler(90, 0, 0));
        auto* made = object->AddComponent<Engine::Camera>();
        made->SetOrthographic(true);
        made->SetOrthographicSize(11);
        return made;
    }
    /// A built tower whose component carries a box collider, on its own object or on a child.
    ATowerComponent* BuiltTower(const std::string& name, Engine::Vector3 position, bool colliderOnChild = false) {
        TowerRig rig = TowerRig::Create(name);
        // The tower needs the bus before it is tapped, otherwise published would stay empty
        // however the service behaves.
        rig.tower->Construct(bus, std::make_shared<GameTests::RecordingProgression>());
        DefaultTowerComponent* component = TowerRig::MakeComponent(name + "Component", SelectTargetsType::Nearest);
        rig.tower->SetTower(component, nullptr, name, 1);
        rig.base->transform().SetPosition(position);
        Engine::GameObject& holder =
            colliderOnChild ? *Engine::GameObject::Create("Body", &component->transform()) : component->gameObject();
        holder.AddComponent<Engine::BoxCollider>();
        return component;
    }
    // The data says Began whichever event is passed in, so the checks for moves and ends show
    // which events the service listens to, not how it reads the phase.
    void Touch(Engine::Event<const TouchData&>& phase, Engine::Vector3 world) {
        // The middle of the screen stands in once the test has removed the camera.
        const Engine::Camera* alive = cameraAlive.TryGet();
        const Engine::Vector3 screen =
            alive ? alive->WorldToScreenPoint(world) : Engine::Vector3(Engine::Screen::size().x * 0.5f, Engine::Screen::size().y * 0.5f, 0.0f);
        phase.Invoke(TouchData({screen.x, screen.y}, Engine::TouchPhase::Began, 0.0f, 0));
    }
    // Records the component's name, while the handler below records the tower's: one tap on
    // "Placing" gives "PlacingComponent" here and "Placing" there.
    void OnTowerClicked(ATowerComponent& component) { raised.push_back(component.gameObject().name()); }
    void OnTowerClickEvent(Features::Events::GlobalEvents::TowerClickEvent& event) {
        published.push_back(event.Tower() ? event.Tower()->gameObject().name() : "<absent>");
    }
};

TEST_F(GameSceneClickServiceTest, OnlyTheBeginningOfATouchOnATowersOwnColliderIsATap) {
    ATowerComponent* placing = BuiltTower("Placing", {-4, 0, 0});
    BuiltTower("Nested", {4, 0, 0}, true);
    // Puts the tower in placement mode to show that a tap still reaches it there.
    placing->Tower()->EnableForIngredientPlacement(true);
    service->Initialize();
    struct Case {
        const char* what;
        Engine::Vector3 where;
        std::vector<std::string> expected;
    };
    for (const Case& c :
         {Case{"empty ground", {0, 0, 5}, {}}, Case{"a tower in placement mode", {-4, 0, 0}, {"Placing"}},
          Case{"a collider on a child of the component", {4, 0, 0}, {}}}) {
        published.clear();
        raised.clear();
        Touch(touches->began, c.where);
        EXPECT_EQ(published, c.expected) << c.what;
        // An empty expectation is reused as it is; otherwise the component's own name is expected,
        // as the two records hold different names.
        EXPECT_EQ(raised, c.expected.empty() ? c.expected : std::vector<std::string>{"PlacingComponent"}) << c.what;
    }
    published.clear();
    // The same spot gave a tap through began just above, so silence now is down to the event and
    // not to the position.
    Touch(touches->moved, {-4, 0, 0});
    Touch(touches->ended, {-4, 0, 0});
    Touch(touches->detected, {-4, 0, 0});
    EXPECT_TRUE(published.empty()) << "moves and ends are no taps";
}

TEST_F(GameSceneClickServiceTest, OverlappingTowersReportOnlyTheFirstInHitOrder) {
    BuiltTower("First", {0, 0, 0});
    // Same position as the first, so the tap hits both colliders and one of them has to be chosen.
    BuiltTower("Second", {0, 0, 0});
    service->Initialize();
    // Called a second time on purpose: a doubled subscription would record "First" twice.
    service->Initialize();
    Touch(touches->began, {0, 0, 0});
    EXPECT_EQ(published, std::vector<std::string>{"First"}) << "one tap, however often Initialize ran";
    EXPECT_EQ(raised, std::vector<std::string>{"FirstComponent"});
}

TEST_F(GameSceneClickServiceTest, TapsNeedInitializeAndACameraAndStopWhenTheServiceGoes) {
    BuiltTower("Tower", {0, 0, 0});
    Touch(touches->began, {0, 0, 0});
    EXPECT_TRUE(published.empty()) << "not listening before Initialize";

    // With the tag gone there is no main camera to find, which forces the search for another one.
    camera->gameObject().SetTag("Untagged");
    service->Initialize();
    EXPECT_EQ(service->Camera().TryGet(), camera) << "without a main camera, the first camera found";
    Engine::Object::Destroy(&camera->gameObject());
    // The step completes the destruction, so cameraAlive is empty and Touch falls back to the
    // middle of the screen.
    driver.Step();
    Touch(touches->began, {0, 0, 0});
    EXPECT_TRUE(published.empty()) << "no camera, no tap";

    Engine::Object::Destroy(&service->gameObject());
    driver.Step();
    // A handler left behind would be called on a destroyed service at the next touch.
    EXPECT_EQ(touches->began.Count(), 0u) << "the destroyed service left the touch service";
}

TEST_F(GameSceneClickServiceTest, MissingTouchServiceIsRejectedByName) {
    auto* other = Engine::GameObject::Create("Other")->AddComponent<GameSceneClickService>();
    try {
        // Construct must throw here; FAIL marks the test as failed and leaves it if the call
        // returns normally.
        other->Construct(nullptr);
        FAIL() << "expected an argument error";
    } catch (const Engine::ArgumentNullError& error) {
        EXPECT_NE(std::string(error.what()).find("touchService"), std::string::npos);
    }
    // The rejected service must also survive Initialize without touches. The fixture's own service
    // was not initialised in this test, so the count of 0 covers both.
    other->Initialize();
    EXPECT_EQ(touches->began.Count(), 0u) << "a service without touches subscribes nothing";
}

} // namespace
