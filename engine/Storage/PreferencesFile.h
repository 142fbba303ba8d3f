#pragma once
// The text form of the preferences: one JSON object with a format version and the entries,
// each typed, keys in byte order so that the same values always give the same file:
//     {"version":1,"entries":{"lives":{"int":3},"name":{"string":"Ada"},"volume":{"float":0.7}}}
// Parsing is pure (no disk access), so that it can be fuzzed and tested on its own.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

using PreferenceValue = std::variant<std::int32_t, float, std::string>;

class PreferencesFile {
public:
    using Entries = std::map<std::string, PreferenceValue>;
    static constexpr std::int64_t FormatVersion = 1;

    /// The entries, or nullopt when the text is damaged: malformed JSON, another shape, or
    /// another format version. An entry that is not one typed value is left out and its key
    /// added to `skippedKeys` when given.
    static std::optional<Entries> Parse(std::string_view text, std::vector<std::string>* skippedKeys = nullptr);
    static std::string Format(const Entries& entries);
};

} // namespace Engine
