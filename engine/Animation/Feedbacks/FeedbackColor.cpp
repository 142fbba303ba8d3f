/*
 * Tries casts in turn to find out how a component stores its colour, and reports an unsupported or
 * null component as nullopt or false. The alpha pair handles canvas groups itself and leaves the
 * rest to Read and Write. FindOn asks both readers, so what it returns has at least an alpha.
 */
#include "engine/Animation/Feedbacks/FeedbackColor.h"

#include "engine/Objects/GameObject.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Graphic.h"

namespace Engine {

std::optional<Color> FeedbackColor::Read(const Component* component) {
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(component)) {
        return sprite->color();
    }
    if (const auto* graphic = dynamic_cast<const Graphic*>(component)) {
        return graphic->color();
    }
    return std::nullopt;
}

bool FeedbackColor::Write(Component* component, Color color) {
    if (auto* sprite = dynamic_cast<SpriteRenderer*>(component)) {
        sprite->SetColor(color);
        return true;
    }
    if (auto* graphic = dynamic_cast<Graphic*>(component)) {
        graphic->SetColor(color);
        return true;
    }
    return false;
}

std::optional<float> FeedbackColor::ReadAlpha(const Component* component) {
    if (const auto* group = dynamic_cast<const CanvasGroup*>(component)) {
        return group->alpha();
    }
    const std::optional<Color> color = Read(component);
    return color ? std::optional<float>(color->a) : std::nullopt;
}

bool FeedbackColor::WriteAlpha(Component* component, float alpha) {
    if (auto* group = dynamic_cast<CanvasGroup*>(component)) {
        group->SetAlpha(alpha);
        return true;
    }
    // Here alpha is part of the colour, so the current colour is read first to keep red, green and
    // blue: setting 0.5 on (1, 0, 0, 1) writes (1, 0, 0, 0.5).
    std::optional<Color> color = Read(component);
    if (!color) {
        return false;
    }
    color->a = alpha;
    return Write(component, *color);
}

Component* FeedbackColor::FindOn(const GameObject& object) {
    for (Component* component : object.components()) {
        if (Read(component) || ReadAlpha(component)) {
            return component;
        }
    }
    return nullptr;
}

} // namespace Engine
