/*
 * Checks where layout groups put their children and when they do so. A test builds a group filling
 * the screen, adds plain children, and then steps a frame or forces a rebuild before it reads
 * screen rects. Those rects have their origin at the bottom left, while rows and columns here
 * start at the top, so the expected y values are counted down from 300.
 */
#include "Math/MathTestHelpers.h"
#include "UITestSupport.h"
#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/LayoutRebuilder.h"
#include "engine/UI/RectLayout.h"
#include "engine/UI/VerticalLayoutGroup.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Engine;
using MathTest::Near;

namespace {

// The group fills the 400 x 300 screen, so screen rects read as positions inside it.
class LayoutGroupTest : public UITests::UITest {
  protected:
    // Anchors at 0 and 1 with no extra size make the group as large as its parent.
    template <typename Group> Group& MakeGroup() {
        RectTransform& area = Element("Group", root());
        area.SetAnchorMin({0.0f, 0.0f});
        area.SetAnchorMax({1.0f, 1.0f});
        area.SetSizeDelta({0.0f, 0.0f});
        return *area.gameObject().AddComponent<Group>();
    }
    // The children have no layout component, so a group that does not control sizes keeps the size
    // given here.
    std::vector<RectTransform*> Children(Transform& parent, int count, Vector2 size = {50.0f, 40.0f}) {
        std::vector<RectTransform*> children;
        for (int i = 0; i < count; ++i) {
            children.push_back(&Element("Child" + std::to_string(i), parent, {}, size));
        }
        return children;
    }
    static Rect ScreenRect(const RectTransform* rect) { return RectLayout::GetScreenRect(*rect); }
};

TEST_F(LayoutGroupTest, HorizontalGroupPlacesChildrenLeftToRightWithPaddingAndSpacing) {
    auto& group = MakeGroup<HorizontalLayoutGroup>();
    // The numbers below show 10 as the left padding and 5 as the top one: y = 300 - 5 - 40 = 255.
    // Each child starts one width and one spacing after the last: 10, 70, 130.
    group.SetPadding({10.0f, 0.0f, 5.0f, 0.0f});
    group.SetSpacing(10.0f);
    group.SetChildForceExpandWidth(false);
    group.SetChildForceExpandHeight(false);
    const auto children = Children(group.transform(), 3);
    driver.Step();

    EXPECT_EQ(ScreenRect(children[0]), Rect(10.0f, 255.0f, 50.0f, 40.0f));
    EXPECT_EQ(ScreenRect(children[1]), Rect(70.0f, 255.0f, 50.0f, 40.0f));
    EXPECT_EQ(ScreenRect(children[2]), Rect(130.0f, 255.0f, 50.0f, 40.0f));
}

TEST_F(LayoutGroupTest, ControlledChildSizesShareTheWidthByTheirLayoutElements) {
    auto& group = MakeGroup<HorizontalLayoutGroup>();
    group.SetSpacing(20.0f);
    group.SetChildControlWidth(true);
    group.SetChildControlHeight(true);
    // Only the width expansion is turned off, so the flexible weights alone share out the spare
    // width. Height is still expanded, which makes each child 300 high.
    group.SetChildForceExpandWidth(false);
    const auto children = Children(group.transform(), 3);
    children[0]->gameObject().AddComponent<LayoutElement>()->SetPreferredWidth(60.0f);
    children[1]->gameObject().AddComponent<LayoutElement>()->SetFlexibleWidth(1.0f);
    children[2]->gameObject().AddComponent<LayoutElement>()->SetFlexibleWidth(3.0f);
    driver.Step();

    // 400 - 60 - 2 x 20 = 300 flexible units: 75 and 225.
    EXPECT_EQ(ScreenRect(children[0]), Rect(0.0f, 0.0f, 60.0f, 300.0f));
    // Starts at 60 + 20 = 80. The next child starts at 80 + 75 + 20 = 175 and ends at 400, so the
    // width is used up exactly.
    EXPECT_EQ(ScreenRect(children[1]), Rect(80.0f, 0.0f, 75.0f, 300.0f));
    EXPECT_EQ(ScreenRect(children[2]), Rect(175.0f, 0.0f, 225.0f, 300.0f));
}

TEST_F(LayoutGroupTest, VerticalGroupCentresItsBlockByChildAlignment) {
    auto& group = MakeGroup<VerticalLayoutGroup>();
    group.SetChildAlignment(TextAnchor::MiddleCenter);
    group.SetSpacing(10.0f);
    group.SetChildForceExpandWidth(false);
    group.SetChildForceExpandHeight(false);
    const auto children = Children(group.transform(), 2);
    driver.Step();

    // The block is 90 high: from 195 down to 105 on the screen.
    EXPECT_EQ(ScreenRect(children[0]), Rect(175.0f, 155.0f, 50.0f, 40.0f));
    // The second child lies lower: 155 - 10 - 40 = 105. Across, each child is centred by itself at
    // (400 - 50) / 2 = 175.
    EXPECT_EQ(ScreenRect(children[1]), Rect(175.0f, 105.0f, 50.0f, 40.0f));
}

TEST_F(LayoutGroupTest, GridFillsRowsOfFixedColumnCountFromTheStartCorner) {
    auto& group = MakeGroup<GridLayoutGroup>();
    group.SetCellSize({100.0f, 50.0f});
    group.SetSpacing({10.0f, 20.0f});
    group.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    group.SetConstraintCount(2);
    // Filling starts at the right, but the block itself stays at the left of the group. It is 2 x
    // 100 + 10 = 210 wide, so the first cell starts at 110 and the second at 0.
    group.SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    const auto children = Children(group.transform(), 3);
    driver.Step();

    EXPECT_EQ(ScreenRect(children[0]), Rect(110.0f, 250.0f, 100.0f, 50.0f));
    EXPECT_EQ(ScreenRect(children[1]), Rect(0.0f, 250.0f, 100.0f, 50.0f));
    // The third child wraps to a second row at 250 - 20 - 50 = 180, again from the right. All have
    // the cell size, not their own 50 x 40.
    EXPECT_EQ(ScreenRect(children[2]), Rect(110.0f, 180.0f, 100.0f, 50.0f));
}

TEST_F(LayoutGroupTest, ForcedRebuildPlacesNewChildrenAtOnceAndTheirTransformsFollow) {
    auto& group = MakeGroup<HorizontalLayoutGroup>();
    group.SetChildForceExpandWidth(false);
    group.SetChildForceExpandHeight(false);
    // Gets the group's first layout over with, so the children added next can be placed only by
    // the forced rebuild, as no frame follows.
    driver.Step();
    const auto slots = Children(group.transform(), 2, {100.0f, 100.0f});
    for (RectTransform* slot : slots) {
        // Gives each transform a stale position, which the rebuild has to overwrite.
        slot->SetLocalPosition(Vector3::zero());
    }

    LayoutRebuilder::ForceRebuildLayoutImmediate(static_cast<RectTransform&>(group.transform()));

    // Pivot centres: 50 and 150 from the left, 50 below the top of the 300-high screen.
    EXPECT_TRUE(Near(slots[0]->position(), {50.0f, 250.0f, 0.0f}));
    EXPECT_TRUE(Near(slots[1]->position(), {150.0f, 250.0f, 0.0f}));
}

TEST_F(LayoutGroupTest, ChildrenAddedOrRemovedLaterAreLaidOutInTheNextFrame) {
    auto& group = MakeGroup<VerticalLayoutGroup>();
    group.SetChildForceExpandHeight(false);
    auto children = Children(group.transform(), 2);
    driver.Step();
    // An inactive child stays under the group but takes up no room, so the second child moves to
    // the top and the late one follows directly below at 300 - 40 = 260.
    children[0]->gameObject().SetActive(false);
    auto& late = Element("Late", group.transform(), {}, {50.0f, 40.0f});
    driver.Step();

    EXPECT_EQ(ScreenRect(children[1]).yMax(), 300.0f);
    EXPECT_EQ(ScreenRect(&late).yMax(), 260.0f);
}

} // namespace
