/*
 * Gathers a bot's renderers and canvases and gives them a common draw order, and the renderers a
 * common tint. Start fills the two lists of Refs; Update and the tint methods walk them and skip
 * entries that no longer exist. Before Start the lists are empty, so a tint then changes only the
 * colour flag.
 */
#include "Features/Bots/VisualComponents/ABotAnimationsComponent.h"

#include <cmath>

#include "engine/Objects/GameObject.h"
#include "engine/Rendering/Renderer.h"
#include "engine/UI/Canvas.h"

namespace Features::Bots::VisualComponents {

void ABotAnimationsComponent::Start() {
    _owner = GetComponentInParent<Shared::ABattleObject>();
    _isDefaultColor = true;
    // Without an owner the component's own object stands in, so a bare visual still sorts.
    const Engine::GameObject& root = _owner ? _owner->gameObject() : gameObject();
    // Clearing first keeps a repeated Start from listing a renderer twice.
    _renderers.clear();
    for (Engine::Renderer* renderer : root.GetComponentsInChildren<Engine::Renderer>()) {
        _renderers.emplace_back(renderer);
    }
    _canvases.clear();
    for (Engine::Canvas* canvas : root.GetComponentsInChildren<Engine::Canvas>()) {
        _canvases.emplace_back(canvas);
    }
}

void ABotAnimationsComponent::Update() {
    // The depth is this component's own z, not the owner's.
    const int sortingOrder = SortingOrderForDepth(transform().position().z);
    for (const auto& renderer : _renderers) {
        if (Engine::Renderer* alive = renderer.TryGet()) {
            alive->SetSortingOrder(sortingOrder);
        }
    }
    for (const auto& canvas : _canvases) {
        if (Engine::Canvas* alive = canvas.TryGet()) {
            alive->SetSortingOrder(sortingOrder);
        }
    }
}

int ABotAnimationsComponent::SortingOrderForDepth(float z) {
    // For example, z = -3.27 gives 32, and so does 3.21.
    return static_cast<int>(std::fabs(z) * static_cast<float>(SORTING_ORDER_MULTIPLIER));
}

void ABotAnimationsComponent::SetRenderersColor(Engine::Color color) {
    _isDefaultColor = false;
    for (const auto& renderer : _renderers) {
        if (Engine::Renderer* alive = renderer.TryGet()) {
            alive->material()->SetColor(color);
        }
    }
}

void ABotAnimationsComponent::SetRenderersDefaultColor() {
    SetRenderersColor(Engine::Color::white());
    // Must come after SetRenderersColor, which clears the flag even for white.
    _isDefaultColor = true;
}

} // namespace Features::Bots::VisualComponents
