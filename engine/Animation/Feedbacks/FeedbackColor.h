#pragma once
// Colour and alpha access for the components colour feedbacks act on: sprite renderers and UI
// graphics (colour, alpha in it) and canvas groups (alpha only). Anything else has none.
#include "engine/Math/Color.h"

#include <optional>

namespace Engine {

class Component;
class GameObject;

class FeedbackColor {
public:
    static std::optional<Color> Read(const Component* component);
    /// False when the component has no colour.
    static bool Write(Component* component, Color color);
    static std::optional<float> ReadAlpha(const Component* component);
    static bool WriteAlpha(Component* component, float alpha);
    /// The first component on the object with a colour or an alpha, or null.
    static Component* FindOn(const GameObject& object);
};

} // namespace Engine
