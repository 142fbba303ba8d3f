/*
 * Turns marked-up text into a flat list of runs, each carrying its full style. Parse splits the
 * text at '<' and '>', hands plain stretches to a Builder and offers each bracketed piece to
 * ApplyTag; what ApplyTag refuses is kept as visible text, so malformed markup is shown and not
 * lost. The Builder holds the open styles, as counters for bold, italic, underline and
 * strikethrough and as stacks for colour and size, and stamps them on each new run.
 */
#include "engine/Rendering/RichText.h"

#include <cctype>
#include <charconv>
#include <cstdlib>

namespace Engine {

namespace {

std::string Lower(std::string text) {
    for (char& c : text) {
        // tolower is undefined for most negative values, which a plain char above 127 can become,
        // hence the cast to unsigned char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

std::string Unquote(std::string value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// The whole text must be the number: "12px" stops early and fails, and so does "+3", since
// from_chars takes no plus sign.
std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> ParseFloat(const std::string& text) {
    // strtof consumes nothing from an empty text, which would satisfy the end check below and pass
    // as 0.
    if (text.empty()) {
        return std::nullopt;
    }
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    if (end != text.c_str() + text.size()) {
        return std::nullopt;
    }
    return value;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
}

// Takes 3, 4, 6 or 8 digits; without alpha digits the fourth channel stays 1, opaque. Multiplying
// a short digit by 17 doubles it: "f80" gives 255, 136 and 0, the same as "ff8800".
std::optional<Color> ParseHex(const std::string& hex) {
    const bool shortForm = hex.size() == 3 || hex.size() == 4;
    if (!shortForm && hex.size() != 6 && hex.size() != 8) {
        return std::nullopt;
    }
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    const std::size_t digitsPerChannel = shortForm ? 1 : 2;
    for (std::size_t i = 0; i * digitsPerChannel < hex.size(); ++i) {
        int value = 0;
        for (std::size_t d = 0; d < digitsPerChannel; ++d) {
            const int digit = HexDigit(hex[i * digitsPerChannel + d]);
            if (digit < 0) {
                return std::nullopt;
            }
            value = value * 16 + digit;
        }
        channels[i] = shortForm ? static_cast<float>(value * 17) / 255.0f : static_cast<float>(value) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

// Parser state: open style tags and the runs made so far.
class Builder {
  public:
    explicit Builder(float fontSize) : _baseSize(fontSize) {}

    // Joins onto the last run when the style is unchanged, so "a<b></b>b" yields one run, "ab".
    void Append(const std::string& characters) {
        if (characters.empty()) {
            return;
        }
        TextRun style = Current();
        if (!_runs.empty() && _runs.back().kind == TextRun::Kind::Text && SameStyle(_runs.back(), style)) {
            _runs.back().text += characters;
            return;
        }
        style.text = characters;
        _runs.push_back(std::move(style));
    }

    void AppendSprite(std::string name, int index) {
        TextRun run = Current();
        run.kind = TextRun::Kind::Sprite;
        run.spriteName = std::move(name);
        run.spriteIndex = index;
        _runs.push_back(std::move(run));
    }

    bool ApplyTag(const std::string& tag);
    std::vector<TextRun> Take() { return std::move(_runs); }

  private:
    TextRun Current() const {
        TextRun run;
        run.bold = _bold > 0;
        run.italic = _italic > 0;
        run.underline = _underline > 0;
        run.strikethrough = _strike > 0;
        run.hasColor = !_colors.empty();
        if (run.hasColor) {
            run.color = _colors.back();
        }
        run.fontSize = _sizes.empty() ? _baseSize : _sizes.back();
        return run;
    }
    static bool SameStyle(const TextRun& a, const TextRun& b) {
        return a.bold == b.bold && a.italic == b.italic && a.underline == b.underline &&
               a.strikethrough == b.strikethrough && a.hasColor == b.hasColor && (!a.hasColor || a.color == b.color) &&
               a.fontSize == b.fontSize;
    }
    // Returns true even for an empty stack, so a closing tag with nothing open is swallowed and
    // not printed.
    template <typename T> static bool Pop(std::vector<T>& stack) {
        if (!stack.empty()) {
            stack.pop_back();
        }
        return true;
    }
    int* StyleCounter(const std::string& name);
    bool ApplySize(const std::string& value);
    bool ApplySprite(const std::string& rest);

    float _baseSize;
    int _bold = 0;
    int _italic = 0;
    int _underline = 0;
    int _strike = 0;
    std::vector<Color> _colors;
    std::vector<float> _sizes;
    std::vector<TextRun> _runs;
};

// True means the tag was consumed; false makes Parse print it. Matching uses the lower-cased copy,
// but values are cut from the original tag, so a sprite name keeps its case.
bool Builder::ApplyTag(const std::string& tag) {
    const std::string lower = Lower(tag);
    if (int* counter = StyleCounter(lower)) {
        ++*counter;
        return true;
    }
    if (lower.size() > 1 && lower[0] == '/') {
        // Counters let equal tags nest: in "<b><b>x</b>y</b>" the y is still bold. They stop at 0,
        // so a stray "</b>" does not cancel a later "<b>".
        if (int* counter = StyleCounter(lower.substr(1))) {
            *counter = *counter > 0 ? *counter - 1 : 0;
            return true;
        }
        if (lower == "/color") {
            return Pop(_colors);
        }
        return lower == "/size" && Pop(_sizes);
    }
    if (lower == "br") {
        // Parse has already appended the text before the tag, so the newline lands after it.
        Append("\n");
        return true;
    }
    if (lower.rfind("color=", 0) == 0 || lower.rfind('#', 0) == 0) {
        const auto color = RichText::ParseColor(lower[0] == '#' ? tag : tag.substr(6));
        if (!color) {
            return false;
        }
        _colors.push_back(*color);
        return true;
    }
    if (lower.rfind("size=", 0) == 0) {
        return ApplySize(Unquote(tag.substr(5)));
    }
    if (lower.rfind("sprite", 0) == 0) {
        return ApplySprite(tag.substr(6));
    }
    return false;
}

int* Builder::StyleCounter(const std::string& name) {
    if (name == "b") {
        return &_bold;
    }
    if (name == "i") {
        return &_italic;
    }
    if (name == "u") {
        return &_underline;
    }
    return name == "s" ? &_strike : nullptr;
}

bool Builder::ApplySize(const std::string& value) {
    if (value.empty()) {
        return false;
    }
    // Relative sizes build on the innermost open size. With 36 in force, "150%" gives 54, "+4"
    // gives 40, "-4" gives 32 and "20" gives 20, so a leading minus is a step down and not an
    // absolute value.
    const float current = _sizes.empty() ? _baseSize : _sizes.back();
    if (!value.empty() && value.back() == '%') {
        const auto percent = ParseFloat(value.substr(0, value.size() - 1));
        return percent && (_sizes.push_back(current * *percent / 100.0f), true);
    }
    const auto number = ParseFloat(value[0] == '+' ? value.substr(1) : value);
    if (!number) {
        return false;
    }
    const bool relative = value[0] == '+' || value[0] == '-';
    _sizes.push_back(relative ? current + *number : *number);
    return true;
}

// "=N", "=\"asset\" name=x", " index=N", " name=\"x\"": attributes separated by blanks.
bool Builder::ApplySprite(const std::string& rest) {
    std::string name;
    int index = -1;
    std::size_t i = 0;
    while (i < rest.size()) {
        while (i < rest.size() && rest[i] == ' ') {
            ++i;
        }
        const std::size_t start = i;
        bool quoted = false;
        // Blanks inside quotes do not end the attribute, so name="big star" stays whole.
        while (i < rest.size() && (quoted || rest[i] != ' ')) {
            quoted = (rest[i] == '"' || rest[i] == '\'') ? !quoted : quoted;
            ++i;
        }
        const std::string attribute = rest.substr(start, i - start);
        if (attribute.empty()) {
            continue;
        }
        const auto equals = attribute.find('=');
        if (equals == std::string::npos) {
            return false;
        }
        const std::string key = Lower(attribute.substr(0, equals));
        const std::string value = Unquote(attribute.substr(equals + 1));
        // An empty key is the bare "=" form: "=3" sets the index, while ="icons" is not a number
        // and is passed over. A bad "index" rejects the whole tag, and unknown keys are ignored.
        if (key.empty() || key == "index") {
            if (const auto number = ParseInt(value)) {
                index = *number;
            } else if (!key.empty()) {
                return false;
            }
        } else if (key == "name") {
            name = value;
        }
    }
    if (name.empty() && index < 0) {
        return false;
    }
    AppendSprite(std::move(name), index);
    return true;
}

} // namespace

std::vector<TextRun> RichText::Parse(const std::string& text, float fontSize) {
    Builder builder(fontSize);
    std::string pending;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t open = text.find('<', i);
        if (open == std::string::npos) {
            pending += text.substr(i);
            break;
        }
        pending += text.substr(i, open - i);
        const std::size_t close = text.find('>', open + 1);
        const std::size_t nextOpen = text.find('<', open + 1);
        // A '<' with no '>' after it, or with another '<' first, is an ordinary character. In "a <
        // b <i>c</i>" the first one is kept and scanning resumes just behind it, so the italic tag
        // still works.
        if (close == std::string::npos || (nextOpen != std::string::npos && nextOpen < close)) {
            pending += '<';
            i = open + 1;
            continue;
        }
        const std::string tag = text.substr(open + 1, close - open - 1);
        // The text before a tag keeps the style that was in force before it.
        builder.Append(pending);
        pending.clear();
        // A refused tag goes back into pending with its brackets and joins the text that follows,
        // so "1 < 2 > 0" comes out unchanged.
        if (!builder.ApplyTag(tag)) {
            pending += text.substr(open, close - open + 1);
        }
        i = close + 1;
    }
    builder.Append(pending);
    return builder.Take();
}

// Brackets are not interpreted, so tags stay visible in the single run. Empty text gives no runs,
// as with Parse.
std::vector<TextRun> RichText::Plain(const std::string& text, float fontSize) {
    if (text.empty()) {
        return {};
    }
    TextRun run;
    run.text = text;
    run.fontSize = fontSize;
    return {run};
}

std::string RichText::StripTags(const std::string& text) {
    std::string plain;
    // The size is arbitrary, since only characters are kept. Sprites vanish, a br tag leaves a
    // newline, and unrecognised tags stay in the text.
    for (const TextRun& run : Parse(text, 1.0f)) {
        if (run.kind == TextRun::Kind::Text) {
            plain += run.text;
        }
    }
    return plain;
}

// Returns nothing for an unknown name or malformed hex, which makes ApplyTag refuse the tag. The
// value is lower-cased first, so names in the table must be lower case to match.
std::optional<Color> RichText::ParseColor(const std::string& value) {
    const std::string colour = Lower(Unquote(value));
    if (!colour.empty() && colour[0] == '#') {
        return ParseHex(colour.substr(1));
    }
    struct Named {
        const char* name;
        Color color;
    };
    static const Named kNames[] = {
        {"red", Color::red()},
        {"green", Color::green()},
        {"blue", Color::blue()},
        {"white", Color::white()},
        {"black", Color::black()},
        {"yellow", Color(1.0f, 1.0f, 0.0f)},
        {"orange", Color(1.0f, 0.5f, 0.0f)},
        {"purple", Color(0.63f, 0.125f, 0.94f)},
        {"grey", Color::grey()},
        {"gray", Color::grey()},
        {"cyan", Color::cyan()},
        {"magenta", Color::magenta()},
        {"clear", Color::clear()},
    };
    for (const Named& named : kNames) {
        if (colour == named.name) {
            return named.color;
        }
    }
    return std::nullopt;
}

} // namespace Engine
