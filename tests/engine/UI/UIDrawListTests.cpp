/*
 * Builds a frame's draw list from small canvases and checks the order, colour and contents of its
 * items. Overlay items come out as one flat list, while a world canvas becomes a batch that an
 * entry of the world list refers to by index. Items are identified by the name of the object that
 * owns the graphic, so a name looked up with Find should be unique in its list. A built list is a
 * snapshot: after changing the hierarchy, a test builds again.
 */
#include "UITestSupport.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/FrameDrawList.h"
#include "engine/UI/Text.h"
#include "engine/UI/UIDrawList.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Engine;

namespace {

class UIDrawListTest : public UITests::UITest {
  protected:
    static std::vector<std::string> Names(const std::vector<UIDrawItem>& items) {
        std::vector<std::string> names;
        for (const UIDrawItem& item : items) {
            names.push_back(item.graphic->gameObject().name());
        }
        return names;
    }
    static std::vector<std::string> OverlayNames() { return Names(FrameDrawList::Build().overlay); }
    // The result points into `items` and dies with that vector. Passing the list of a fresh Build
    // is fine as long as the pointer is used within the same full expression.
    static const UIDrawItem* Find(const std::vector<UIDrawItem>& items, const std::string& name) {
        for (const UIDrawItem& item : items) {
            if (item.graphic->gameObject().name() == name) {
                return &item;
            }
        }
        return nullptr;
    }
};

TEST_F(UIDrawListTest, CanvasDrawsInHierarchyOrderWhateverTheCreationOrder) {
    ImageAt("C", root());
    Image& a = ImageAt("A", root());
    Image& b = ImageAt("B", root());
    ImageAt("B1", b.transform());
    ImageAt("A1", a.transform());
    a.transform().SetAsFirstSibling();

    EXPECT_EQ(OverlayNames(), (std::vector<std::string>{"A", "A1", "C", "B", "B1"}));

    // The siblings are now B, A, C, and deactivating A takes its child A1 out as well.
    b.transform().SetSiblingIndex(0);
    a.gameObject().SetActive(false);
    EXPECT_EQ(OverlayNames(), (std::vector<std::string>{"B", "B1", "C"}));
}

TEST_F(UIDrawListTest, CanvasGroupAlphaMultipliesDownTheTreeUnlessAGroupIgnoresItsParents) {
    auto& outer = Element("Outer", root());
    outer.gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto& inner = Element("Inner", outer);
    auto* innerGroup = inner.gameObject().AddComponent<CanvasGroup>();
    innerGroup->SetAlpha(0.5f);
    Image& image = ImageAt("Image", inner);
    image.SetColor(Color(1.0f, 0.0f, 0.0f, 0.8f));

    // Both groups count: 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(Find(FrameDrawList::Build().overlay, "Image")->color.a, 0.2f);
    innerGroup->SetIgnoreParentGroups(true);
    // The outer group no longer reaches the image: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(Find(FrameDrawList::Build().overlay, "Image")->color.a, 0.4f);
    innerGroup->SetEnabled(false);
    // One factor of 0.5 still applies; with both groups it would be 0.2, with neither 0.8.
    EXPECT_FLOAT_EQ(Find(FrameDrawList::Build().overlay, "Image")->color.a, 0.4f);
}

TEST_F(UIDrawListTest, OverlayCanvasesStackBySortingOrderAndWorldCanvasesSortAmongRenderers) {
    Canvas* top = MakeCanvas("Top", 5);
    ImageAt("OnTop", top->transform());
    ImageAt("Below", root());
    Canvas* back = MakeCanvas("Back", -1);
    ImageAt("Behind", back->transform());

    auto* cameraObject = GameObject::Create("Camera");
    cameraObject->SetTag(Camera::kMainCameraTag);
    cameraObject->transform().SetPosition({0.0f, 0.0f, -10.0f});
    cameraObject->AddComponent<Camera>();
    auto* sprite = Sprite::CreateShape(SpriteShape::Rectangle, Color::white());
    // Orders 0 and 10 enclose the world canvas's 5, so its batch has to land between the two
    // sprites.
    for (int order : {0, 10}) {
        auto* renderer = GameObject::Create("Sprite" + std::to_string(order))->AddComponent<SpriteRenderer>();
        renderer->SetSprite(sprite);
        renderer->SetSortingOrder(order);
    }
    Canvas* world = MakeCanvas("World", 5);
    world->SetRenderMode(RenderMode::WorldSpace);
    ImageAt("InWorld", world->transform());

    const FrameDrawList frame = FrameDrawList::Build();
    EXPECT_EQ(Names(frame.overlay), (std::vector<std::string>{"Behind", "Below", "OnTop"}));
    ASSERT_EQ(frame.world.size(), 3u);
    EXPECT_EQ(frame.world[0].renderer->gameObject().name(), "Sprite0");
    // Checked before the cast below, which would turn a negative index into a huge one.
    ASSERT_GE(frame.world[1].canvasBatch, 0);
    EXPECT_EQ(Names(frame.canvasBatches[static_cast<std::size_t>(frame.world[1].canvasBatch)].items),
              (std::vector<std::string>{"InWorld"}));
    EXPECT_EQ(frame.world[2].renderer->gameObject().name(), "Sprite10");
}

TEST_F(UIDrawListTest, ItemsCarryWhatToDraw) {
    ImageAt("Panel", root(), {0.0f, 0.0f}, {400.0f, 300.0f});
    Image& icon = ImageAt("Icon", root(), {0.0f, 0.0f}, {200.0f, 100.0f});
    // The square sprite is fitted into 200 x 100 as 100 x 100, centred at (200, 150). That gives
    // corners (150, 100) and (250, 200), while screenRect keeps the full element.
    icon.SetSprite(Sprite::CreateShape(SpriteShape::Circle, Color::white(), {50.0f, 50.0f}));
    icon.SetPreserveAspect(true);
    icon.SetType(ImageType::Filled);
    icon.SetFillAmount(1.5f);
    Image& lost = ImageAt("Lost", root());
    auto* gone = Sprite::CreateShape(SpriteShape::Circle, Color::white());
    lost.SetSprite(gone);
    Object::Destroy(gone);
    auto& label = *Element("Label", root()).gameObject().AddComponent<Text>();
    label.SetText("<b>Hi</b>");
    label.SetFontSize(20.0f);
    // The step lets the destroyed sprite go before the list is built.
    driver.Step();

    const auto items = FrameDrawList::Build().overlay;
    EXPECT_EQ(Find(items, "Panel")->kind, UIDrawKind::SolidRect);
    const UIDrawItem& drawn = *Find(items, "Icon");
    EXPECT_EQ(drawn.kind, UIDrawKind::Sprite);
    EXPECT_EQ(drawn.screenRect, Rect(100.0f, 100.0f, 200.0f, 100.0f));
    EXPECT_EQ(drawn.drawCorners[0], Vector2(150.0f, 100.0f)); // a square in the middle
    EXPECT_EQ(drawn.drawCorners[2], Vector2(250.0f, 200.0f));
    EXPECT_FLOAT_EQ(drawn.fillAmount, 1.0f);
    // An image that never had a sprite draws a solid rectangle, like Panel; one whose sprite was
    // destroyed draws nothing.
    EXPECT_EQ(Find(items, "Lost")->kind, UIDrawKind::None);
    const UIDrawItem& text = *Find(items, "Label");
    ASSERT_EQ(text.kind, UIDrawKind::Text);
    ASSERT_EQ(text.runs->size(), 1u);
    EXPECT_TRUE(text.runs->front().bold);
    EXPECT_FLOAT_EQ(text.fontSize, 20.0f);
}

} // namespace
