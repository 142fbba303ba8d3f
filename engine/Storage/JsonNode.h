#pragma once
// A parsed JSON value for the saved-data readers. Numbers keep their text, so that a float is
// read straight from its decimal digits: going through a double first rounds twice, and for a
// few floats (7.038531e-26 is one) that gives the neighbouring float.
//
// Objects keep their keys in file order; a key written twice reads as its last value. Nesting
// deeper than MaxDepth is refused as malformed, which keeps hostile files from exhausting the
// stack.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class JsonNode {
public:
    enum class Kind { Null, Bool, Integer, Float, String, Array, Object };
    static constexpr int MaxDepth = 256;

    /// Parses a whole JSON text; throws JsonError naming the position for malformed text.
    static JsonNode Parse(std::string_view text);

    Kind kind() const { return _kind; }
    bool IsObject() const { return _kind == Kind::Object; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsNumber() const { return _kind == Kind::Integer || _kind == Kind::Float; }

    /// The boolean; nullopt for any other kind.
    std::optional<bool> AsBool() const;
    /// A whole number written without fraction or exponent, when it fits.
    std::optional<std::int64_t> AsInt64() const;
    std::optional<std::uint64_t> AsUInt64() const;
    /// Any number, rounded once from its decimal text; also the strings "NaN", "Infinity" and
    /// "-Infinity". Nullopt for other kinds and for magnitudes outside the float range.
    std::optional<float> AsFloat() const;
    std::optional<double> AsDouble() const;
    /// The string; nullopt for other kinds.
    std::optional<std::string> AsString() const;

    /// Array items, or object values in key order.
    const std::vector<JsonNode>& items() const { return _items; }
    /// Object keys, parallel to items().
    const std::vector<std::string>& keys() const { return _keys; }
    /// The value of the last member with that key; nullptr when absent or not an object.
    const JsonNode* Find(std::string_view key) const;

    // Building, used by the parser.
    static JsonNode MakeNull() { return JsonNode(Kind::Null); }
    static JsonNode MakeBool(bool value);
    static JsonNode MakeNumber(Kind kind, std::string text);
    static JsonNode MakeString(std::string value);
    static JsonNode MakeArray() { return JsonNode(Kind::Array); }
    static JsonNode MakeObject() { return JsonNode(Kind::Object); }
    void Append(JsonNode value) { _items.push_back(std::move(value)); }
    void Add(std::string key, JsonNode value);

private:
    explicit JsonNode(Kind kind) : _kind(kind) {}

    Kind _kind = Kind::Null;
    bool _bool = false;
    std::string _text; ///< string value or the number's text
    std::vector<JsonNode> _items;
    std::vector<std::string> _keys;
};

} // namespace Engine
