/*
 * Exercises a cover view that outlives scene loads until GameInitializationDoneEvent arrives on
 * its bus, then fades its graphics and destroys its own object. Shipped() and Bare() build the
 * view with the fixture's bus already injected. The tests publish on that same bus, step the
 * driver through frames, and read graphic colours or a Ref to the object to see how far the
 * removal has come. The Ref tests false once the object is destroyed, whereas the raw view pointer
 * must not be used after that.
 */
#include "Core/Services/Events/Impl/EventBus.h"
#include "Features/Events/GlobalEvents.h"
#include "Features/UI/Preloading/PreloadingClasses.h"
#include "Features/UI/Preloading/Views/ApplicationPreloadingView.h"
#include "Support/GameTest.h"
#include "engine/Assets/AssetDatabase.h"
#include "engine/Assets/EngineClasses.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Assets/Prefab.h"
#include "engine/Platform/Errors.h"
#include "engine/Runtime/Runtime.h"
#include "engine/UI/Graphic.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using Features::Events::GlobalEvents::GameInitializationDoneEvent;
using Features::UI::Preloading::Views::ApplicationPreloadingView;

class PreloadingView : public GameTests::GameTest {
  protected:
    void SetUp() override {
        // The root is static state shared by the whole test process, so TearDown puts the default
        // back for the tests that follow.
        Engine::AssetDatabase::SetRoot(std::string(VELMORINE_SOURCE_DIR) + "/assets");
        Engine::RegisterEngineClasses();
        Features::UI::Preloading::RegisterPreloadingClasses();
    }

    void TearDown() override { Engine::AssetDatabase::SetRoot(Engine::AssetDatabase::DefaultRoot); }

    /// The shipped template, injected before it wakes, under a parent like the preloading scope's.
    ApplicationPreloadingView* Shipped() {
        const auto* prefab = Engine::AssetDatabase::Load<Engine::Prefab>("Prefabs/Views/PreloadingView.prefab.json");
        Engine::GameObject* scope = Engine::GameObject::Create("PreloadingSceneContext");
        // Waking is held back while this scope lives, so Construct has to be called before the
        // function returns.
        Engine::ConstructionScope construction;
        auto* view = Engine::Instantiate<ApplicationPreloadingView>(*prefab, &scope->transform());
        view->Construct(bus);
        return view;
    }

    // A view on a root object with no graphics assigned, injected in the same order as the shipped
    // one.
    ApplicationPreloadingView* Bare() {
        Engine::ConstructionScope construction;
        auto* view = Engine::GameObject::Create("Cover")->AddComponent<ApplicationPreloadingView>();
        view->Construct(bus);
        return view;
    }

    std::shared_ptr<Core::Services::Events::Impl::EventBus> bus =
        std::make_shared<Core::Services::Events::Impl::EventBus>();
};

// The view starts as a child of the scope object but must end with no parent and in the persistent
// scene. 120 frames without the event must leave each graphic fully opaque.
TEST_F(PreloadingView, SurvivesSceneLoadsAsItsOwnRootAndWaitsForTheEvent) {
    ApplicationPreloadingView* view = Shipped();
    const Engine::Ref<Engine::GameObject> object(&view->gameObject());
    driver.Step(120);

    ASSERT_TRUE(object);
    EXPECT_EQ(view->transform().parent(), nullptr);
    EXPECT_EQ(view->gameObject().scene(), Engine::Runtime::Instance().Scenes().PersistentScene());
    for (Engine::Graphic* graphic : view->gameObject().GetComponentsInChildren<Engine::Graphic>()) {
        EXPECT_FLOAT_EQ(graphic->color().a, 1.0f);
    }
}

TEST_F(PreloadingView, FadesEveryGraphicTogetherThenRemovesItself) {
    ApplicationPreloadingView* view = Shipped();
    const Engine::Ref<Engine::GameObject> object(&view->gameObject());
    const auto graphics = view->gameObject().GetComponentsInChildren<Engine::Graphic>();
    ASSERT_EQ(graphics.size(), 3u);
    driver.Step();

    bus->Publish(GameInitializationDoneEvent{});
    // The two checks bracket the fade: it must still be running 0.4 s after the event, and the
    // object must be gone by 0.4 + 0.5 = 0.9 s.
    driver.RunForSeconds(0.4);
    ASSERT_TRUE(object);
    for (Engine::Graphic* graphic : graphics) {
        EXPECT_GT(graphic->color().a, 0.0f);
        EXPECT_LT(graphic->color().a, 1.0f);
        // Equal alpha across the graphics means they share one progress value instead of fading
        // one after another.
        EXPECT_FLOAT_EQ(graphic->color().a, graphics[0]->color().a);
    }
    driver.RunForSeconds(0.5);
    EXPECT_FALSE(object);
}

// With nothing to fade the view must still go away, and two frames are allowed for it.
TEST_F(PreloadingView, EmptyGraphicsRemoveItOnTheNextTweenUpdate) {
    ApplicationPreloadingView* view = Bare();
    const Engine::Ref<Engine::GameObject> object(&view->gameObject());
    driver.Step();

    bus->Publish(GameInitializationDoneEvent{});
    driver.Step(2);

    EXPECT_FALSE(object);
}

TEST_F(PreloadingView, SecondEventDuringFadeIsHarmlessAndDestructionUnsubscribes) {
    ApplicationPreloadingView* view = Shipped();
    const Engine::Ref<Engine::GameObject> object(&view->gameObject());
    driver.Step();

    bus->Publish(GameInitializationDoneEvent{});
    driver.RunForSeconds(0.3);
    // This arrives 0.3 s into the fade, while the view is still alive and may still be subscribed.
    bus->Publish(GameInitializationDoneEvent{});
    driver.RunForSeconds(1.2);
    bus->Publish(GameInitializationDoneEvent{}); // nobody is subscribed any more
    driver.Step();

    EXPECT_FALSE(object);
    EXPECT_FALSE(LogHas(Engine::LogLevel::Error, ""));
}

// The exception carries the parameter's name, so a wiring mistake can be traced to the missing
// service.
TEST_F(PreloadingView, MissingBusIsNamed) {
    auto* view = Engine::GameObject::Create("Cover")->AddComponent<ApplicationPreloadingView>();
    try {
        view->Construct(nullptr);
        ADD_FAILURE() << "no error";
    } catch (const Engine::ArgumentNullError& error) {
        EXPECT_EQ(error.ParamName(), "eventBus");
    }
}

} // namespace
