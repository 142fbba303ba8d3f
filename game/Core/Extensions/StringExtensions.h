#pragma once
// String helpers. Ids, currency symbols and names compare through EqualsIgnoreCase, which folds
// case without the process locale (ASCII letters; ids are ASCII), so a lookup never depends on
// the machine's language settings.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Core::Extensions::StringExtensions {

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
/// Two missing strings are equal; a missing and a present one are not.
bool EqualsIgnoreCase(const std::optional<std::string>& a, const std::optional<std::string>& b);
/// `text` with its first occurrence of `search` (ordinal) replaced; `text` when absent.
std::string ReplaceFirst(std::string_view text, std::string_view search, std::string_view replace);
/// The parts between every separator, empty parts kept.
std::vector<std::string> ToList(std::string_view text, std::string_view separator);
std::vector<std::string> StringToList(std::string_view text);
std::string ListToString(const std::vector<std::string>& parts);

} // namespace Core::Extensions::StringExtensions
