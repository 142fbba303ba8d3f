#pragma once
// Rich text: splits a marked-up string into runs of one style each. Understood tags:
//   <b> <i> <u> <s> and their closing forms; <color=#RGB|#RGBA|#RRGGBB|#RRGGBBAA|name> ... </color>
//   (also the short <#RRGGBB>); <size=N> (absolute), <size=N%> (relative), <size=+N>/<size=-N>
//   ... </size>; <br> (a line break); <sprite=N>, <sprite index=N>, <sprite name="x"> (inline
//   sprites, other attributes ignored).
// Anything else between angle brackets is not a tag and stays in the text as written, as does a
// '<' without a closing '>'. A closing tag with nothing open is dropped.
#include "engine/Math/Color.h"
#include "engine/Rendering/TextRun.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

class RichText {
  public:
    /// The runs of `text`; adjacent characters of the same style share one run.
    static std::vector<TextRun> Parse(const std::string& text, float fontSize);
    /// One run holding the text as it is (rich text switched off).
    static std::vector<TextRun> Plain(const std::string& text, float fontSize);
    /// The characters of the text runs, tags removed and sprites left out.
    static std::string StripTags(const std::string& text);
    /// "#RRGGBB", "#RRGGBBAA", "#RGB", "#RGBA" or a colour name (red, green, blue, white,
    /// black, yellow, orange, purple, grey/gray, cyan, magenta, clear); quotes are allowed.
    static std::optional<Color> ParseColor(const std::string& value);
};

} // namespace Engine
