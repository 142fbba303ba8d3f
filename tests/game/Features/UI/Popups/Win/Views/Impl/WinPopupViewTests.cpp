/*
 * Opens the shipped win popup and checks its item list, its items panel and its back-to-menu
 * button. The items arrive as view arguments of one exact type: a filled list gives one entry per
 * item, an empty list hides the panel, and anything else leaves the panel shown without entries.
 * The pause runs from the popup's first frame until its object is gone, so the last test looks at
 * it before and after both of those points.
 */
#include "Features/Events/GlobalEvents.h"
#include "Features/GameCore/Data/UnlockItemViewDto.h"
#include "Features/UI/Popups/PopupFixture.h"
#include "Features/UI/Popups/Win/Views/Impl/WinPopupView.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Transform.h"
#include "engine/UI/Text.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using Features::GameCore::Data::UnlockItemViewDto;
using Features::UI::Popups::Win::Views::Impl::WinPopupView;
using Features::ViewManagement::MakeViewArguments;
using namespace PopupTests;

namespace {

class WinPopupTest : public PopupTest {
  protected:
    static Engine::Transform& List(WinPopupView& view) { return *view.transform().Find("Panel/Items/List"); }
    static bool PanelShown(WinPopupView& view) {
        return view.transform().Find("Panel/Items")->gameObject().activeSelf();
    }
};

TEST_F(WinPopupTest, ListsEveryUnlockedItemInOrderWithItsNameAndVisualAtTheOrigin) {
    // The gem is saved away from the origin and turned, so the position and rotation checks below
    // pass only if the popup resets the visual it places.
    Engine::Prefab* gem = CardViewTests::ReadPrefab(
        R"({"root": {"name": "Gem", "transform": {"localPosition": [3, 3, 3], "localRotation": [0, 45, 0]}}})",
        "Tests/Gem.prefab.json");
    WinPopupView* view = OpenShipped<WinPopupView>(
        "WinPopup", MakeViewArguments(std::vector<UnlockItemViewDto>{{"Laser", "laser", gem}, {"Frost", "frost", {}}}));

    const auto& items = List(*view).children();
    ASSERT_EQ(items.size(), 2u);
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->Find("Name")->gameObject().GetComponent<Engine::Text>()->text(),
                  std::vector<std::string>({"Laser", "Frost"})[i]);
    }
    const auto& visuals = items[0]->Find("Visual")->children();
    ASSERT_EQ(visuals.size(), 1u);
    EXPECT_EQ(visuals[0]->localPosition(), Engine::Vector3::zero());
    EXPECT_EQ(visuals[0]->localRotation(), Engine::Quaternion::identity());
    EXPECT_TRUE(items[1]->Find("Visual")->children().empty()) << "an item without a visual shows only its name";
    EXPECT_TRUE(PanelShown(*view));
}

TEST_F(WinPopupTest, OnlyAnEmptyListHidesTheItemsPanel) {
    WinPopupView* empty = OpenShipped<WinPopupView>("WinPopup", MakeViewArguments(std::vector<UnlockItemViewDto>{}));
    EXPECT_FALSE(PanelShown(*empty));

    // Missing arguments and an int are not a list at all, which the popup treats differently from
    // a list with nothing in it: the panel stays.
    for (const auto& wrong : {Features::ViewManagement::ViewArguments{}, MakeViewArguments(3)}) {
        WinPopupView* view = OpenShipped<WinPopupView>("WinPopup", wrong);
        EXPECT_TRUE(PanelShown(*view));
        EXPECT_TRUE(List(*view).children().empty());
    }
}

TEST_F(WinPopupTest, BackToMenuPublishesThenClosesAndThePauseLastsUntilThePopupIsGone) {
    const auto backToMenu = Count<Features::Events::GlobalEvents::BackToMenuButtonClickedEvent>();
    WinPopupView* view = OpenShipped<WinPopupView>("WinPopup", MakeViewArguments(std::vector<UnlockItemViewDto>{}));
    EXPECT_FALSE(time->Holds("WinPopupView")) << "the pause starts on the first frame";
    driver.Step(1);
    EXPECT_TRUE(time->Holds("WinPopupView"));

    Click(*view, "Panel/BackToMenuButton");
    Click(*view, "Panel/BackToMenuButton");
    EXPECT_EQ(backToMenu->count, 1) << "a closing popup's buttons are dead";
    // One frame into the close the popup still holds the pause, whereas the same button on the
    // fail popup releases it during the click.
    driver.Step(1);
    EXPECT_TRUE(time->Holds("WinPopupView")) << "held while the close animation plays";

    RunUntilClosed(view);
    EXPECT_FALSE(time->Holds("WinPopupView"));
}

} // namespace
