/*
 * Tests how the view manager schedules requests. A popup request waits while another popup is
 * open, and a main view request closes the current main view first. Closing a view lets the next
 * request of its layer open and moves focus to the highest layer still occupied. The tests send
 * requests through the manager, look at what is open under the factory, and use the first integer
 * argument to tell popups of the same class apart.
 */
#include "Features/ViewManagement/ViewsFixture.h"
#include "engine/Platform/Errors.h"

#include <gtest/gtest.h>

namespace ViewTests {
namespace {

using ViewManager = ViewsTest;

// Returns -1 when the first argument is missing or is not an int, so tests pass positive numbers.
// The at(0) call throws if the view was never handed any arguments.
int FirstInt(const TestView& view) {
    const int* value = Features::ViewManagement::ViewArgument<int>(view.received.at(0), 0);
    return value ? *value : -1;
}

TEST_F(ViewManager, CreatesInjectedViewUnderItsLayerContainerThenHandsItsArguments) {
    manager->OpenView<TestPopupView>(7, std::string("seven"));

    const auto popups = Open<TestPopupView>();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_TRUE(popups[0]->injectedBeforeAwake);
    // The view must be parented to the container of its own layer, not to the factory's root.
    EXPECT_EQ(factory->GetContainerForLayer(ViewLayer::PopupView)->transform().GetChild(0), &popups[0]->transform());
    ASSERT_EQ(popups[0]->received.size(), 1u);
    const ViewArguments& args = popups[0]->received[0];
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(FirstInt(*popups[0]), 7);
    EXPECT_EQ(Features::ViewManagement::ViewArgument<float>(args, 0), nullptr); // exact types
    EXPECT_EQ(*Features::ViewManagement::ViewArgument<std::string>(args, 1), "seven");
}

// Request 1 opens at once while 2 and 3 wait. Closing the open popup lets the next one in, so each
// round finds exactly one popup and the numbers come out as 1, 2, 3.
TEST_F(ViewManager, PopupRequestsWaitAndOpenOneByOneInRequestOrder) {
    for (int i = 1; i <= 3; ++i) {
        manager->OpenView<TestPopupView>(i);
    }
    std::vector<int> opened;
    for (int round = 0; round < 3; ++round) {
        const auto popups = Open<TestPopupView>();
        ASSERT_EQ(popups.size(), 1u) << "round " << round;
        opened.push_back(FirstInt(*popups[0]));
        popups[0]->CloseView();
        // Lets the closed popup's object be destroyed, so that the next round counts only the new
        // one.
        driver.Step();
    }
    EXPECT_EQ(opened, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(Open<TestPopupView>().empty());
}

TEST_F(ViewManager, MainViewReplacesOpenMainViewAtOnceOrAfterItsCloseAnimation) {
    manager->OpenView<TestMainView>();
    manager->OpenView<TestOtherMainView>(); // the old one has no close animation
    EXPECT_EQ(Open<TestOtherMainView>().size(), 1u);
    driver.Step();
    EXPECT_TRUE(Open<TestMainView>().empty());

    manager->OpenView<TestMainView>(); // this one waits for the close animation
    // The other main view takes 0.5 s to close, so the request is held until then. The 0.6 s below
    // covers the animation.
    EXPECT_TRUE(Open<TestMainView>().empty());
    driver.RunForSeconds(0.6);
    EXPECT_EQ(Open<TestMainView>().size(), 1u);
    EXPECT_TRUE(Open<TestOtherMainView>().empty());
}

// Replacement is limited to the main layer: the second main view takes the first one's place while
// the popup stays open.
TEST_F(ViewManager, MainViewOpensBesidePopupWithoutClosingIt) {
    manager->OpenView<TestMainView>();
    manager->OpenView<TestPopupView>();
    manager->OpenView<TestOtherMainView>();
    driver.RunForSeconds(0.1);

    EXPECT_EQ(Open<TestPopupView>().size(), 1u);
    EXPECT_EQ(Open<TestOtherMainView>().size(), 1u);
}

// The main view's first grant of focus raises no event, so its counters start at zero. Opening the
// popup makes unfocusEvents 1, and closing it makes focusEvents 1 before any frame has run.
TEST_F(ViewManager, OnlyViewsOfTheHighestOccupiedLayerHaveFocus) {
    manager->OpenView<TestMainView>();
    TestMainView* main = Open<TestMainView>().front();
    EXPECT_TRUE(main->HasFocus());

    manager->OpenView<TestPopupView>();
    TestPopupView* popup = Open<TestPopupView>().front();
    EXPECT_FALSE(main->HasFocus());
    EXPECT_TRUE(popup->HasFocus());
    EXPECT_EQ(main->unfocusEvents, 1);

    popup->CloseView();
    EXPECT_TRUE(main->HasFocus());
    EXPECT_EQ(main->focusEvents, 1);
}

// The missing template must be noticed before the open main view is asked to close, so a bad
// request cannot leave the layer empty.
TEST_F(ViewManager, UnknownViewTypeFailsBeforeAnythingHappens) {
    manager->OpenView<TestMainView>();
    try {
        manager->OpenView<UnknownView>();
        ADD_FAILURE() << "no error";
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "No prefab defined for view type: UnknownView");
    }
    EXPECT_EQ(Open<TestMainView>().size(), 1u);
    Open<TestMainView>().front()->CloseView(); // nothing was queued behind it
    driver.Step();
    EXPECT_TRUE(Open<TestView>().empty());
}

// A withdrawn class is matched under any of its keys; waiting requests of other classes keep
// their turn, and a withdrawal of a type no template declares does nothing.
TEST_F(ViewManager, WithdrawnViewLeavesItsQueueAndClosesWhereOpen) {
    manager->OpenView<TestMainView>();
    manager->OpenView<TestPopupView>(1);
    manager->OpenView<TestSlowPopupView>();
    // At this point popup 1 is open, with the slow popup and popup 2 waiting behind it.
    manager->OpenView<TestPopupView>(2);

    manager->WithdrawView<UnknownView>();
    // Removes popup 2 from the queue and closes popup 1. The slow popup, next in line, then takes
    // the layer.
    manager->WithdrawView<TestPopupView>();
    // The main view is matched here through the marker interface it lists, not through its own
    // class.
    manager->WithdrawView<ITestMarkerView>();
    driver.Step();

    EXPECT_TRUE(Open<TestPopupView>().empty());
    EXPECT_TRUE(Open<TestMainView>().empty());
    const auto slow = Open<TestSlowPopupView>();
    ASSERT_EQ(slow.size(), 1u) << "the next request of another class opens";
    slow[0]->CloseView();
    // Outlasts the slow popup's 0.5 s animation, after which popup 2 would open if it were still
    // queued.
    driver.RunForSeconds(0.6);
    EXPECT_TRUE(Open<TestView>().empty()) << "the withdrawn request never opens";
}

TEST_F(ViewManager, DroppedQueueOpensNothingMoreAndLeavesTheOpenViewAlone) {
    for (int i = 1; i <= 3; ++i) {
        manager->OpenView<TestPopupView>(i);
    }
    // Popup 1 is already open and stays so, while requests 2 and 3 are discarded.
    manager->DropQueuedViews(ViewLayer::PopupView);

    const auto popups = Open<TestPopupView>();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(FirstInt(*popups[0]), 1);
    popups[0]->CloseView();
    driver.Step();
    EXPECT_TRUE(Open<TestPopupView>().empty());
    // Dropping the queue must not leave the layer marked as busy, so a later request opens
    // straight away.
    manager->OpenView<TestPopupView>(4);
    EXPECT_EQ(Open<TestPopupView>().size(), 1u) << "the layer is free again";
}

TEST_F(ViewManager, DestroyedManagerNoLongerHearsTheFactory) {
    manager->OpenView<TestPopupView>(1);
    manager->OpenView<TestPopupView>(2);
    // Destroys only the manager component. The factory on the same object stays, and so does popup
    // 1, which can still be closed.
    Engine::Object::Destroy(manager);
    driver.Step();

    Open<TestPopupView>().front()->CloseView();
    driver.Step();

    EXPECT_TRUE(Open<TestPopupView>().empty()); // the queued request went with the manager
}

} // namespace
} // namespace ViewTests
