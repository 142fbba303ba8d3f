/*
 * Turns JSON text into a tree of nodes and reads typed values out of it on request. Parse lets the
 * nlohmann library walk the text and call NodeBuilder for each event; the builder keeps a stack of
 * open containers and puts each finished value into the one above it. Numbers stay text until one
 * of the As methods converts them, so a value that does not fit shows up there as nullopt and not
 * as a parse error.
 */
#include "engine/Storage/JsonNode.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/Storage/JsonError.h"

namespace Engine {

namespace {

template <typename T>
std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole text must be used and the value must fit. As an integer "12.5" stops at the point
    // and gives nullopt, and so does "-1" for an unsigned type.
    if (result.ec != std::errc() || result.ptr != end) {
        return std::nullopt;
    }
    return value;
}

template <typename T>
std::optional<T> NonFiniteFromText(const std::string& text) {
    // JSON has no number for these values, so they are saved as strings. The match is exact: "nan"
    // gives nullopt.
    if (text == "NaN") {
        return std::numeric_limits<T>::quiet_NaN();
    }
    if (text == "Infinity") {
        return std::numeric_limits<T>::infinity();
    }
    if (text == "-Infinity") {
        return -std::numeric_limits<T>::infinity();
    }
    return std::nullopt;
}

/// Builds the tree from the parser's events, keeping each number's text.
class NodeBuilder {
public:
    using json = nlohmann::json;

    // The library's SAX interface fixes the names and signatures of these event methods. Returning
    // false from one stops the parse.
    bool null() { return Insert(JsonNode::MakeNull()); }
    bool boolean(bool value) { return Insert(JsonNode::MakeBool(value)); }
    bool number_integer(json::number_integer_t value) {
        return Insert(JsonNode::MakeNumber(JsonNode::Kind::Integer, std::to_string(value)));
    }
    bool number_unsigned(json::number_unsigned_t value) {
        return Insert(JsonNode::MakeNumber(JsonNode::Kind::Integer, std::to_string(value)));
    }
    // The library's double is ignored in favour of the digits as written. Whole numbers too large
    // for 64 bits also arrive here, so they become Float and AsInt64 gives nullopt for them.
    bool number_float(json::number_float_t /*value*/, const json::string_t& text) {
        return Insert(JsonNode::MakeNumber(JsonNode::Kind::Float, text));
    }
    bool string(json::string_t& value) { return Insert(JsonNode::MakeString(std::move(value))); }
    bool binary(json::binary_t& /*value*/) { return Fail("binary values are not JSON text"); }
    bool start_object(std::size_t /*size*/) { return Open(JsonNode::MakeObject()); }
    bool key(json::string_t& key) {
        // The key waits in the slot of the innermost open object until its value is complete.
        _keys.back() = std::move(key);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t /*size*/) { return Open(JsonNode::MakeArray()); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const nlohmann::detail::exception& error) {
        return Fail(error.what());
    }

    JsonNode TakeRoot() { return std::move(_root); }
    const std::string& error() const { return _error; }

private:
    bool Open(JsonNode node) {
        // Arrays and objects count alike: 256 may be open at once, and the next one fails.
        if (_open.size() >= static_cast<std::size_t>(JsonNode::MaxDepth)) {
            return Fail("nested deeper than " + std::to_string(JsonNode::MaxDepth) + " levels");
        }
        _open.push_back(std::move(node));
        _keys.emplace_back();
        return true;
    }
    bool Close() {
        // The container leaves both stacks before it is inserted, so that Insert sees its parent
        // and the parent's waiting key. In {"a":[1]} the closed array is added to the object under
        // "a".
        JsonNode done = std::move(_open.back());
        _open.pop_back();
        _keys.pop_back();
        return Insert(std::move(done));
    }
    bool Insert(JsonNode value) {
        // With nothing open, the value is the top of the document.
        if (_open.empty()) {
            _root = std::move(value);
        } else if (_open.back().IsArray()) {
            _open.back().Append(std::move(value));
        } else {
            _open.back().Add(std::move(_keys.back()), std::move(value));
        }
        return true;
    }
    bool Fail(std::string message) {
        if (_error.empty()) {
            _error = std::move(message);
        }
        return false;
    }

    JsonNode _root = JsonNode::MakeNull();
    // The containers not yet closed, outermost first.
    std::vector<JsonNode> _open;
    // Parallel to _open, one slot each; the slot of an array stays unused.
    std::vector<std::string> _keys;
    std::string _error;
};

} // namespace

JsonNode JsonNode::Parse(std::string_view text) {
    NodeBuilder builder;
    // By default the library also rejects anything but white space after the first value. The top
    // may be of any kind, so a caller that needs an object must check for it.
    const bool parsed = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    if (!parsed) {
        throw JsonError("Malformed JSON: " + (builder.error().empty() ? std::string("unexpected input") : builder.error()));
    }
    return builder.TakeRoot();
}

JsonNode JsonNode::MakeBool(bool value) {
    JsonNode node(Kind::Bool);
    node._bool = value;
    return node;
}

// The text is not checked here; one that is no number gives nullopt when it is converted.
JsonNode JsonNode::MakeNumber(Kind kind, std::string text) {
    JsonNode node(kind);
    node._text = std::move(text);
    return node;
}

JsonNode JsonNode::MakeString(std::string value) {
    JsonNode node(Kind::String);
    node._text = std::move(value);
    return node;
}

void JsonNode::Add(std::string key, JsonNode value) {
    // Both lists grow together, since Find uses one index for both. A repeated key is kept as a
    // second entry.
    _keys.push_back(std::move(key));
    _items.push_back(std::move(value));
}

std::optional<bool> JsonNode::AsBool() const {
    if (_kind != Kind::Bool) {
        return std::nullopt;
    }
    return _bool;
}

std::optional<std::int64_t> JsonNode::AsInt64() const {
    return _kind == Kind::Integer ? ParseNumber<std::int64_t>(_text) : std::nullopt;
}

std::optional<std::uint64_t> JsonNode::AsUInt64() const {
    return _kind == Kind::Integer ? ParseNumber<std::uint64_t>(_text) : std::nullopt;
}

std::optional<float> JsonNode::AsFloat() const {
    // Only the three special names are read from a string; "1.5" in quotes gives nullopt.
    if (_kind == Kind::String) {
        return NonFiniteFromText<float>(_text);
    }
    return IsNumber() ? ParseNumber<float>(_text) : std::nullopt;
}

std::optional<double> JsonNode::AsDouble() const {
    if (_kind == Kind::String) {
        return NonFiniteFromText<double>(_text);
    }
    return IsNumber() ? ParseNumber<double>(_text) : std::nullopt;
}

std::optional<std::string> JsonNode::AsString() const {
    if (_kind != Kind::String) {
        return std::nullopt;
    }
    return _text;
}

const JsonNode* JsonNode::Find(std::string_view key) const {
    if (_kind != Kind::Object) {
        return nullptr;
    }
    // Searching from the end makes the last duplicate win: {"a":1,"a":2} gives 2. The test comes
    // before the decrement takes effect, so an empty object never enters the loop.
    for (std::size_t i = _keys.size(); i-- > 0;) {
        if (_keys[i] == key) {
            // The pointer is into this node's own list, so it is valid only while the node lives
            // and gets no new members.
            return &_items[i];
        }
    }
    return nullptr;
}

} // namespace Engine
