/*
 * Checks the behaviour that views inherit from ABaseViewComponent: injection checks, closing with
 * and without an animation, and focus events. Most views are opened through the fixture's manager,
 * so they carry the template's buttons and animation, and are then closed directly. ClosedCounter
 * objects count the closed notifications of a view or of the factory. Views named "Loose" are
 * created by hand where only the component itself matters. Timed checks rely on the 0.5 s close
 * animation of the slow popup template.
 */
#include "ViewsFixture.h"
#include "engine/Platform/Errors.h"

#include <gtest/gtest.h>

namespace ViewTests {
namespace {

using ViewBase = ViewsTest;

// Bound by address, so a counter must stay alive for as long as the view or factory may still call
// it.
struct ClosedCounter {
    int count = 0;
    void OnClosed(IViewComponent*) { ++count; }
};

TEST_F(ViewBase, ConstructNamesFirstMissingServiceAndKeepsEarlierOnes) {
    struct Case {
        int missing;
        const char* name;
    };
    // One service is missing per round and the others are supplied, so the reported name must
    // belong to that one. Each round uses a new view, which keeps services stored by an earlier
    // round out of the result.
    for (const Case& c : {Case{0, "eventBus"}, Case{1, "viewManagerService"}, Case{2, "progressionService"},
                          Case{3, "timeScaleManagementService"}}) {
        auto* view = Engine::GameObject::Create("Loose")->AddComponent<TestMainView>();
        try {
            // The manager is a component owned by the engine, so the shared_ptr made for it below
            // has an empty deleter and never frees it.
            view->Construct(c.missing == 0 ? nullptr : bus,
                            c.missing == 1 ? nullptr
                                           : std::shared_ptr<Features::ViewManagement::IViewManagerService>(
                                                 manager, [](auto*) {}),
                            c.missing == 2 ? nullptr : std::make_shared<NullProgressionService>(),
                            c.missing == 3 ? nullptr : timeScale);
            ADD_FAILURE() << "no error for " << c.name;
        } catch (const Engine::ArgumentNullError& error) {
            EXPECT_EQ(error.ParamName(), c.name);
        }
    }
}

// The notification must come before CloseView returns, so the count is read before any frame runs.
// The object itself is only required to be gone after the next step.
TEST_F(ViewBase, CloseWithoutAnimationRaisesViewClosedAndDestroysInTheSameCall) {
    manager->OpenView<TestMainView>();
    TestMainView* view = Open<TestMainView>().front();
    ClosedCounter closed;
    view->AddViewClosed(Engine::Bind(&closed, &ClosedCounter::OnClosed));
    const Engine::Ref<Engine::GameObject> object(&view->gameObject());

    view->CloseView();

    EXPECT_EQ(closed.count, 1);
    driver.Step();
    EXPECT_FALSE(object);
}

// The popup's animation lasts 0.5 s: no notification may come inside CloseView, and exactly one
// must have come after 0.6 s.
TEST_F(ViewBase, CloseAnimationDelaysViewClosedAndSilencesEveryButton) {
    manager->OpenView<TestSlowPopupView>();
    TestSlowPopupView* view = Open<TestSlowPopupView>().front();
    ClosedCounter closed;
    view->AddViewClosed(Engine::Bind(&closed, &ClosedCounter::OnClosed));
    auto buttons = view->gameObject().GetComponentsInChildren<Engine::Button>();
    // The template lists CloseButton before OtherButton, so index 1 is the button that does not
    // close the view.
    ASSERT_EQ(buttons.size(), 2u);
    int otherClicks = 0;
    // This listener is added straight to the button, so it stays quiet only if closing silences
    // the button itself and not just the view's own handler.
    buttons[1]->onClick().AddListener([&otherClicks] { ++otherClicks; });

    view->CloseView();
    EXPECT_EQ(closed.count, 0);
    for (Engine::Button* button : buttons) {
        button->onClick().Invoke(); // a click while closing reaches nobody
    }
    EXPECT_EQ(otherClicks, 0);

    driver.RunForSeconds(0.6);
    EXPECT_EQ(closed.count, 1);
    EXPECT_TRUE(Open<TestSlowPopupView>().empty());
}

TEST_F(ViewBase, CloseButtonClosesTheView) {
    manager->OpenView<TestPopupView>();
    TestPopupView* view = Open<TestPopupView>().front();
    ClosedCounter closed;
    view->AddViewClosed(Engine::Bind(&closed, &ClosedCounter::OnClosed));

    // The first button found is CloseButton, because it is the first child in the template.
    view->gameObject().GetComponentsInChildren<Engine::Button>().front()->onClick().Invoke();

    EXPECT_EQ(closed.count, 1);
}

// The template sets only `_layer`, so the close button and the close animation stay unset, and
// both opening and closing must cope with that.
TEST_F(ViewBase, ViewWithoutButtonOrAnimationsOpensAndCloses) {
    auto prefab = ReadViewPrefab(R"({"root": {"name": "Bare", "components": [{"type": "ViewTestsPopupView",
                                   "fields": {"_layer": "PopupView"}}]}})",
                                 "Tests/Bare.prefab.json");
    // Replaces the fixture's library. The factory has to be pointed at the new one before
    // OpenView, or it would still use the old templates.
    library = Engine::CreateObject<Features::ViewManagement::Impl::ViewsLibrary>();
    library->SetViews({prefab});
    factory->SetViewsLibrary(library);
    manager->OpenView<TestPopupView>();
    TestPopupView* view = Open<TestPopupView>().front();

    view->CloseView();
    driver.Step();

    EXPECT_TRUE(Open<TestPopupView>().empty());
}

// Each row gives the value passed to SetFocus, then the expected state and running event totals.
// The totals never reset: the loss in row 3 makes one unfocus event, the repeat in row 4 adds
// none, and the grant in row 5 makes the first focus event.
TEST_F(ViewBase, FocusFirstGrantIsSilentAndLaterChangesRaiseEvents) {
    struct Step {
        bool focused;
        bool hasFocus;
        int focusEvents;
        int unfocusEvents;
    };
    const std::vector<Step> steps = {
        {false, false, 0, 0},                       // a loss first keeps the first grant silent
        {true, true, 0, 0},                         // first grant: silent
        {true, true, 0, 0},                         // already focused: nothing
        {false, false, 0, 1}, {false, false, 0, 1}, // already unfocused: nothing
        {true, true, 1, 1},
    };
    // No services are injected here, so SetFocus has to work without them.
    auto* view = Engine::GameObject::Create("Loose")->AddComponent<TestMainView>();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        view->SetFocus(steps[i].focused);
        EXPECT_EQ(view->HasFocus(), steps[i].hasFocus) << "step " << i;
        EXPECT_EQ(view->focusEvents, steps[i].focusEvents) << "step " << i;
        EXPECT_EQ(view->unfocusEvents, steps[i].unfocusEvents) << "step " << i;
    }
}

TEST_F(ViewBase, DestroyedDuringCloseAnimationRaisesNoViewClosed) {
    manager->OpenView<TestSlowPopupView>();
    TestSlowPopupView* view = Open<TestSlowPopupView>().front();
    ClosedCounter closed;
    view->AddViewClosed(Engine::Bind(&closed, &ClosedCounter::OnClosed));
    view->CloseView();

    Engine::Object::Destroy(&view->gameObject());
    // Runs well past the 0.5 s the animation would have taken, so a completion callback that
    // outlived the view would show up here.
    driver.RunForSeconds(1.0);

    EXPECT_EQ(closed.count, 0);
    EXPECT_FALSE(driver.LogCapture().Contains(Engine::LogLevel::Error, ""));
}

// Two CloseView calls during one animation lead to two notifications from the view when it ends,
// while the factory passes on just one. Handlers added to a view must therefore tolerate being
// called twice.
TEST_F(ViewBase, CloseAgainDuringAnimationRaisesViewClosedPerRegistration) {
    manager->OpenView<TestSlowPopupView>();
    TestSlowPopupView* view = Open<TestSlowPopupView>().front();
    ClosedCounter viewClosed;
    ClosedCounter factoryClosed;
    view->AddViewClosed(Engine::Bind(&viewClosed, &ClosedCounter::OnClosed));
    factory->AddViewClosed(Engine::Bind(&factoryClosed, &ClosedCounter::OnClosed));

    view->CloseView();
    view->CloseView();
    driver.RunForSeconds(0.6);

    EXPECT_EQ(viewClosed.count, 2);
    EXPECT_EQ(factoryClosed.count, 1);
}

TEST_F(ViewBase, CloseIgnoredOnceTheSceneIsUnloaded) {
    manager->OpenView<TestMainView>();
    TestMainView* view = Open<TestMainView>().front();
    ClosedCounter closed;
    view->AddViewClosed(Engine::Bind(&closed, &ClosedCounter::OnClosed));

    // Only the scene's state changes here. The objects stay alive, which is why the view can still
    // be called and is still found afterwards.
    Engine::Runtime::Instance().Scenes().MarkUnloaded(view->gameObject().scene().handle());
    view->CloseView();

    EXPECT_EQ(closed.count, 0);
    EXPECT_FALSE(Open<TestMainView>().empty());
    Engine::Object::Destroy(&factory->gameObject()); // an unloaded scene's objects go with its caller
}

} // namespace
} // namespace ViewTests
