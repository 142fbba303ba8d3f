#pragma once
// A screen of 400 x 300 pixels with one overlay canvas that the pointer can hit, and helpers
// to put elements on it.
#include "Support/EngineTest.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Rendering/Screen.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/GraphicRaycaster.h"
#include "engine/UI/Image.h"

#include <string>

namespace UITests {

class UITest : public EngineTests::EngineTest {
  public:
    void SetUp() override {
        Engine::Screen::SetResolution(400, 300);
        canvas = MakeCanvas("Canvas");
    }
    void TearDown() override { Engine::Screen::ResetToDefaults(); }

    static Engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        auto* object = Engine::GameObject::CreateUI(name);
        auto* created = object->AddComponent<Engine::Canvas>();
        created->SetSortingOrder(sortingOrder);
        object->AddComponent<Engine::GraphicRaycaster>();
        return created;
    }

    /// An element anchored at the parent's centre, `centre` from it, of `size`.
    static Engine::RectTransform& Element(const std::string& name, Engine::Transform& parent,
                                          Engine::Vector2 centre = {}, Engine::Vector2 size = {100.0f, 100.0f}) {
        auto* object = Engine::GameObject::CreateUI(name, &parent);
        auto& rect = static_cast<Engine::RectTransform&>(object->transform());
        rect.SetAnchoredPosition(centre);
        rect.SetSizeDelta(size);
        return rect;
    }

    static Engine::Image& ImageAt(const std::string& name, Engine::Transform& parent, Engine::Vector2 centre = {},
                                  Engine::Vector2 size = {100.0f, 100.0f}) {
        return *Element(name, parent, centre, size).gameObject().AddComponent<Engine::Image>();
    }

    Engine::RectTransform& root() const { return static_cast<Engine::RectTransform&>(canvas->transform()); }

    Engine::Canvas* canvas = nullptr;
};

} // namespace UITests
