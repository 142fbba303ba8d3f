/*
 * Opens the shipped menu settings popup and checks that it holds no pause, either while open or
 * after closing, and that its buttons publish no back-to-menu event.
 */
#include "Features/Events/GlobalEvents.h"
#include "Features/UI/Popups/InMenuSettings/Views/Impl/InMenuSettingsPopupView.h"
#include "Features/UI/Popups/PopupFixture.h"

#include <gtest/gtest.h>

using Features::UI::Popups::InMenuSettings::Views::Impl::InMenuSettingsPopupView;
using namespace PopupTests;
namespace GlobalEvents = Features::Events::GlobalEvents;

namespace {

class InMenuSettingsPopupTest : public PopupTest {};

TEST_F(InMenuSettingsPopupTest, NeitherPausesNorPublishesAndItsCloseButtonClosesIt) {
    const auto backToMenu = Count<GlobalEvents::BackToMenuButtonClickedEvent>();
    InMenuSettingsPopupView* view = OpenShipped<InMenuSettingsPopupView>("InMenuSettingsPopup");
    driver.Step(1);
    EXPECT_TRUE(time->held.empty());

    // The info button must not disturb the popup: the close button clicked right after it still
    // has to work.
    Click(*view, "Panel/InfoButton");
    Click(*view, "Panel/CloseButton");

    RunUntilClosed(view);
    EXPECT_TRUE(time->held.empty());
    EXPECT_EQ(backToMenu->count, 0);
}

} // namespace
