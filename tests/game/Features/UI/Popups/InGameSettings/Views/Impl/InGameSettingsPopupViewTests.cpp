/*
 * Clicks each button of the shipped in-game settings popup in turn and checks which events come
 * out. All three close the popup and so end its pause, but the close button publishes neither
 * event. Every case goes through the same steps of open, one frame, click and close, on one shared
 * bus and time service.
 */
#include "Features/Events/GlobalEvents.h"
#include "Features/UI/Popups/InGameSettings/Views/Impl/InGameSettingsPopupView.h"
#include "Features/UI/Popups/PopupFixture.h"

#include <gtest/gtest.h>
#include <string>

using Features::UI::Popups::InGameSettings::Views::Impl::InGameSettingsPopupView;
using namespace PopupTests;
namespace GlobalEvents = Features::Events::GlobalEvents;

namespace {

class InGameSettingsPopupTest : public PopupTest {};

TEST_F(InGameSettingsPopupTest, EachButtonClosesThePopupAndPublishesItsEvent) {
    struct Case {
        std::string button;
        int backToMenu;
        int restart;
    };
    for (const Case& c :
         {Case{"Panel/CloseButton", 0, 0}, Case{"Panel/BackToMenuButton", 1, 0}, Case{"Panel/RestartButton", 0, 1}}) {
        const auto backToMenu = Count<GlobalEvents::BackToMenuButtonClickedEvent>();
        const auto restart = Count<GlobalEvents::RestartButtonClickedEvent>();
        InGameSettingsPopupView* view = OpenShipped<InGameSettingsPopupView>("InGameSettingsPopup");
        driver.Step(1);
        EXPECT_TRUE(time->Holds("InGameSettingsPopupView")) << c.button;

        Click(*view, c.button);

        EXPECT_EQ(backToMenu->count, c.backToMenu) << c.button;
        EXPECT_EQ(restart->count, c.restart) << c.button;
        RunUntilClosed(view);
        EXPECT_FALSE(time->Holds("InGameSettingsPopupView")) << c.button;
        // Drops the counters of this case, so that the next popup starts on a bus with no old
        // subscribers.
        bus->ClearAllSubscriptions();
    }
}

} // namespace
