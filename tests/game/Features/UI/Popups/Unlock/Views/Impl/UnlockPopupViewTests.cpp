/*
 * Opens the shipped unlock popup and checks its item list and its close button. The items travel
 * as view arguments, so a value of the wrong type can reach the popup as well, and it must then
 * open with no entries. The pause is looked for after one frame and must be gone once the popup
 * object is.
 */
#include "Features/GameCore/Data/UnlockItemViewDto.h"
#include "Features/UI/Popups/PopupFixture.h"
#include "Features/UI/Popups/Unlock/Views/Impl/UnlockPopupView.h"
#include "engine/Objects/Transform.h"

#include <gtest/gtest.h>
#include <vector>

using Features::GameCore::Data::UnlockItemViewDto;
using Features::UI::Popups::Unlock::Views::Impl::UnlockPopupView;
using Features::ViewManagement::MakeViewArguments;
using namespace PopupTests;

namespace {

class UnlockPopupTest : public PopupTest {};

TEST_F(UnlockPopupTest, ListsTheItemsAndHidesNothingForAnEmptyOrWrongList) {
    UnlockPopupView* listed = OpenShipped<UnlockPopupView>(
        "UnlockPopup",
        MakeViewArguments(std::vector<UnlockItemViewDto>{{"Laser", "laser", {}}, {"Frost", "frost", {}}}));
    EXPECT_EQ(listed->transform().Find("Panel/Items/List")->children().size(), 2u);

    // An empty list and a float end the same way: no entries, and the items panel stays active,
    // where the win popup hides its panel for an empty list.
    for (const auto& args : {MakeViewArguments(std::vector<UnlockItemViewDto>{}), MakeViewArguments(1.5f)}) {
        UnlockPopupView* view = OpenShipped<UnlockPopupView>("UnlockPopup", args);
        EXPECT_TRUE(view->transform().Find("Panel/Items/List")->children().empty());
        EXPECT_TRUE(view->transform().Find("Panel/Items")->gameObject().activeSelf());
    }
}

TEST_F(UnlockPopupTest, ItsCloseButtonClosesItAndReleasesThePause) {
    UnlockPopupView* view =
        OpenShipped<UnlockPopupView>("UnlockPopup", MakeViewArguments(std::vector<UnlockItemViewDto>{}));
    driver.Step(1);
    EXPECT_TRUE(time->Holds("UnlockPopupView"));

    Click(*view, "Panel/CloseButton");
    RunUntilClosed(view);
    EXPECT_FALSE(time->Holds("UnlockPopupView"));
}

} // namespace
