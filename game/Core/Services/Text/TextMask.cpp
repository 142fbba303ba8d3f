/*
 * Builds a label's text from a mask and a list of values and writes it to a text component. The
 * setters and Awake all end in Refresh, which finds the component if needed, calls Compose on the
 * stored mask and values, and sets the result. Compose is static and touches no component.
 */
#include "Core/Services/Text/TextMask.h"

#include <exception>
#include <utility>

#include "engine/Objects/GameObject.h"

namespace Core::Services::Text {

namespace {

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\n\r\v\f") == std::string::npos;
}

void RemoveAll(std::string& text, std::string_view pattern) {
    // The search resumes at the cut, because the erase has moved the remaining text there.
    for (std::size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at)) {
        text.erase(at, pattern.size());
    }
}

} // namespace

void TextMask::SetTextValue(std::string textValue) {
    _values = {std::move(textValue)};
    Refresh();
}

void TextMask::SetTextValues(std::vector<std::string> textValues) {
    _values = std::move(textValues);
    Refresh();
}

void TextMask::SetMask(std::string mask) {
    _mask = std::move(mask);
    Refresh();
}

void TextMask::SetTmpText(Engine::Ref<Engine::Text> text) {
    _tmpText = text;
    Refresh();
}

void TextMask::Awake() {
    Refresh();
}

std::string TextMask::Compose(const std::string& mask, const std::vector<std::string>& values) {
    // An empty value list also skips the mask, so the label shows nothing rather than the mask's
    // bare decoration.
    const bool usesMask = !IsBlank(mask) && mask.find(ValueString) != std::string::npos && !values.empty();
    if (!usesMask) {
        return values.empty() ? std::string() : values.front();
    }
    std::string text = mask;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The mask "##/##" with the values 3 and 10 becomes "3/##", then "3/10"; a third value
        // finds no placeholder and is ignored.
        const std::size_t at = text.find(ValueString);
        if (at == std::string::npos) {
            break;
        }
        text.replace(at, ValueString.size(), values[i]);
    }
    RemoveAll(text, ValueString);
    return text;
}

void TextMask::Refresh() {
    try {
        // A component found here is kept for later refreshes; if none is found, the next refresh
        // looks again.
        if (!_tmpText) {
            _tmpText = GetComponent<Engine::Text>();
        }
        if (auto* text = _tmpText.TryGet()) {
            text->SetText(Compose(_mask, _values));
        }
    } catch (const std::exception&) {
        // A label that can't be refreshed keeps its last text; it must never break its caller.
    }
}

} // namespace Core::Services::Text
