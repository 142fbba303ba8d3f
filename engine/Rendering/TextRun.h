#pragma once
#include "engine/Math/Color.h"

#include <string>

namespace Engine {

/// A piece of rich text with one style: characters, or one inline sprite.
struct TextRun {
    enum class Kind { Text, Sprite };

    Kind kind = Kind::Text;
    /// The characters of a text run (UTF-8; may hold line breaks).
    std::string text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    /// Set by a <color> tag; otherwise the component's colour applies.
    bool hasColor = false;
    Color color = Color::white();
    /// Font size in the component's units, after <size> tags.
    float fontSize = 0.0f;
    /// Sprite runs: the sprite's name in the text's sprite asset, or its index when the name is empty.
    std::string spriteName;
    int spriteIndex = -1;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

} // namespace Engine
