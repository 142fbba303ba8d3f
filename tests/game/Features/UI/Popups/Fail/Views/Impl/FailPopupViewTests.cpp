/*
 * Opens the shipped fail popup, clicks one of its buttons and checks when the pause is let go:
 * back to menu frees it during the click, restart only when the popup object is gone. Both tests
 * step one frame before looking for the hold, and both end in RunUntilClosed, which fails if the
 * popup never goes away.
 */
#include "Features/Events/GlobalEvents.h"
#include "Features/UI/Popups/Fail/Views/Impl/FailPopupView.h"
#include "Features/UI/Popups/PopupFixture.h"

#include <gtest/gtest.h>

using Features::UI::Popups::Fail::Views::Impl::FailPopupView;
using namespace PopupTests;
namespace GlobalEvents = Features::Events::GlobalEvents;

namespace {

class FailPopupTest : public PopupTest {};

TEST_F(FailPopupTest, BackToMenuPublishesAndReleasesThePauseAtOnce) {
    const auto backToMenu = Count<GlobalEvents::BackToMenuButtonClickedEvent>();
    const auto restart = Count<GlobalEvents::RestartButtonClickedEvent>();
    FailPopupView* view = OpenShipped<FailPopupView>("FailPopup");
    driver.Step(1);
    ASSERT_TRUE(time->Holds("FailPopupView"));

    Click(*view, "Panel/BackToMenuButton");

    EXPECT_EQ(backToMenu->count, 1);
    EXPECT_EQ(restart->count, 0);
    EXPECT_FALSE(time->Holds("FailPopupView")) << "released before the close animation ends";
    RunUntilClosed(view);
}

TEST_F(FailPopupTest, RestartPublishesAndKeepsThePauseUntilThePopupIsGone) {
    const auto restart = Count<GlobalEvents::RestartButtonClickedEvent>();
    FailPopupView* view = OpenShipped<FailPopupView>("FailPopup");
    driver.Step(1);

    // The second click lands while the popup is closing, so the count of 1 below shows that it
    // publishes nothing.
    Click(*view, "Panel/RestartButton");
    Click(*view, "Panel/RestartButton");

    EXPECT_EQ(restart->count, 1);
    EXPECT_TRUE(time->Holds("FailPopupView"));
    RunUntilClosed(view);
    EXPECT_FALSE(time->Holds("FailPopupView"));
}

} // namespace
