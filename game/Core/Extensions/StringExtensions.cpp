/*
 * Compares, replaces, splits and joins strings by plain character values. StringToList and
 * ListToString share "|" as their separator, so they must change together.
 */
#include "Core/Extensions/StringExtensions.h"

namespace Core::Extensions::StringExtensions {

namespace {
char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
} // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Folding maps one char to one char, so strings of different length can't match.
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldAscii(a[i]) != FoldAscii(b[i])) {
            return false;
        }
    }
    return true;
}

bool EqualsIgnoreCase(const std::optional<std::string>& a, const std::optional<std::string>& b) {
    if (!a || !b) {
        return !a && !b;
    }
    return EqualsIgnoreCase(std::string_view(*a), std::string_view(*b));
}

// An empty search matches at position 0, which puts the replacement in front of the whole text.
std::string ReplaceFirst(std::string_view text, std::string_view search, std::string_view replace) {
    const auto at = text.find(search);
    if (at == std::string_view::npos) {
        return std::string(text);
    }
    std::string result(text.substr(0, at));
    result.append(replace).append(text.substr(at + search.size()));
    return result;
}

std::vector<std::string> ToList(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    // An empty separator would match without moving start forward, and the loop below would never
    // end.
    if (separator.empty()) {
        parts.emplace_back(text);
        return parts;
    }
    std::size_t start = 0;
    for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        parts.emplace_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    // The tail is added even when empty: "a||b|" gives "a", "", "b", "", and empty text gives one
    // empty part.
    parts.emplace_back(text.substr(start));
    return parts;
}

std::vector<std::string> StringToList(std::string_view text) { return ToList(text, "|"); }

// Parts are not escaped, so one containing "|" splits in two when read back; an empty list reads
// back as one empty part.
std::string ListToString(const std::vector<std::string>& parts) {
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        joined += (i ? "|" : "") + parts[i];
    }
    return joined;
}

} // namespace Core::Extensions::StringExtensions
