/*
 * Checks the order in which RenderQueue lists renderers for a camera, and which ones it leaves
 * out. The fixture sets up three sorting layers, a camera and a sprite that the renderers share.
 * Tests create named renderers, change their sorting, and compare the names that Order returns,
 * where a later name is drawn over an earlier one. Sorting layers are shared state, so they are
 * reset after each test.
 */
#include "Support/EngineTest.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/RenderQueue.h"
#include "engine/Rendering/SortingGroup.h"
#include "engine/Rendering/SortingLayer.h"
#include "engine/Rendering/SpriteRenderer.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Engine;

namespace {

class RenderQueueTest : public EngineTests::EngineTest {
  protected:
    void SetUp() override {
        // Layers are listed from back to front, so a renderer on Foreground comes after one left
        // on its initial layer.
        SortingLayer::SetLayers({"Background", "Default", "Foreground"});
        auto* cameraObject = GameObject::Create("Camera");
        // From here, objects at z = 0, 5 and 10 are 10, 15 and 20 units away along the view.
        cameraObject->transform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = cameraObject->AddComponent<Camera>();
        sprite = Sprite::CreateShape(SpriteShape::Rectangle, Color::white());
    }
    void TearDown() override { SortingLayer::ResetToDefault(); }

    SpriteRenderer* MakeRenderer(const std::string& name, Transform* parent = nullptr) {
        auto* renderer = GameObject::Create(name, parent)->AddComponent<SpriteRenderer>();
        // A renderer without a sprite is left out of the queue, so each one gets the shared sprite
        // here.
        renderer->SetSprite(sprite);
        return renderer;
    }

    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (Renderer* renderer : RenderQueue::Renderers(camera)) {
            names.push_back(renderer->gameObject().name());
        }
        return names;
    }

    Camera* camera = nullptr;
    Sprite* sprite = nullptr;
};

// The setup function receives two new renderers, with A created before B. The expected names run
// from first drawn to last.
struct OrderCase {
    const char* name;
    std::function<void(SpriteRenderer& a, SpriteRenderer& b)> setup;
    std::vector<std::string> expected;
};

TEST_F(RenderQueueTest, SortsByLayerThenOrderThenDistanceThenCreation) {
    const std::vector<OrderCase> cases = {
        {"layer beats order",
         [](SpriteRenderer& a, SpriteRenderer& b) {
             // A has the lower order, -5 against 10, yet is drawn last because its layer comes
             // first in the comparison.
             a.SetSortingLayerName("Foreground");
             a.SetSortingOrder(-5);
             b.SetSortingOrder(10);
         },
         {"B", "A"}},
        {"order within a layer",
         [](SpriteRenderer& a, SpriteRenderer& b) {
             a.SetSortingOrder(2);
             b.SetSortingOrder(1);
         },
         {"B", "A"}},
        {"farther first at equal order",
         [](SpriteRenderer& a, SpriteRenderer& b) {
             // A is 15 units from the camera and B is 20, so B comes first although it was created
             // later.
             a.transform().SetPosition({0.0f, 0.0f, 5.0f});
             b.transform().SetPosition({0.0f, 0.0f, 10.0f});
         },
         {"B", "A"}},
        {"creation order last", [](SpriteRenderer&, SpriteRenderer&) {}, {"A", "B"}},
    };
    for (const OrderCase& test : cases) {
        SCOPED_TRACE(test.name);
        auto* a = MakeRenderer("A");
        auto* b = MakeRenderer("B");
        test.setup(*a, *b);
        EXPECT_EQ(Order(), test.expected);
        // Both objects must be gone before the next case, or its result would also list the old A
        // and B.
        Object::Destroy(&a->gameObject());
        Object::Destroy(&b->gameObject());
        driver.Step();
    }
}

TEST_F(RenderQueueTest, SortingGroupSortsItsRenderersAsOneUnit) {
    MakeRenderer("Above")->SetSortingOrder(6);
    auto* groupObject = GameObject::Create("Group");
    groupObject->AddComponent<SortingGroup>()->SetSortingOrder(5);
    // The orders 100 and -100 count only inside the group, which takes its place at 5, between 4
    // and 6. Without the group the result would be InsideLow, Below, Above, InsideHigh.
    MakeRenderer("InsideHigh", &groupObject->transform())->SetSortingOrder(100);
    MakeRenderer("InsideLow", &groupObject->transform())->SetSortingOrder(-100);
    MakeRenderer("Below")->SetSortingOrder(4);

    EXPECT_EQ(Order(), (std::vector<std::string>{"Below", "InsideLow", "InsideHigh", "Above"}));
}

TEST_F(RenderQueueTest, LeavesOutWhatDrawsNothing) {
    MakeRenderer("Visible");
    MakeRenderer("Disabled")->SetEnabled(false);
    MakeRenderer("Inactive")->gameObject().SetActive(false);
    GameObject::Create("NoSprite")->AddComponent<SpriteRenderer>();
    auto* lost = Sprite::CreateShape(SpriteShape::Circle, Color::red());
    // This replaces the shared sprite with one that is destroyed next, so the other renderers keep
    // a valid sprite.
    MakeRenderer("DestroyedSprite")->SetSprite(lost);
    Object::Destroy(lost);
    auto* culled = MakeRenderer("OtherLayer");
    culled->gameObject().SetLayer(5);
    // The mask has every bit set except bit 5, so the camera skips layer 5 and still sees the
    // rest.
    camera->SetCullingMask(~(1 << 5));
    driver.Step();

    EXPECT_EQ(Order(), (std::vector<std::string>{"Visible"}));
}

} // namespace
