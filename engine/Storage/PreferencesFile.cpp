/*
 * Turns typed preferences into JSON text and back. Format writes the version and then hands each
 * value to WriteEntry, which wraps it in an object whose single key names the type; Parse checks
 * the outer shape and unwraps each value through ReadEntry. A wrong outer shape rejects the whole
 * text, while a bad entry costs only its own key.
 */
#include "engine/Storage/PreferencesFile.h"

#include <utility>

#include "engine/Storage/JsonError.h"
#include "engine/Storage/JsonUtility.h"
#include "engine/Storage/JsonWriter.h"

namespace Engine {

namespace {

std::optional<PreferenceValue> ReadEntry(const JsonNode& entry) {
    // The one member's name is the type, so {"int":3,"float":1} is refused as ambiguous. The check
    // also makes the front() calls below valid.
    if (!entry.IsObject() || entry.keys().size() != 1) {
        return std::nullopt;
    }
    const std::string& type = entry.keys().front();
    const JsonNode& value = entry.items().front();
    if (type == "int") {
        const auto read = value.AsInt64();
        // Range is checked before narrowing: 3000000000 fits 64 bits but not 32, so the entry is
        // refused instead of wrapping.
        if (read && std::in_range<std::int32_t>(*read)) {
            return PreferenceValue(static_cast<std::int32_t>(*read));
        }
    } else if (type == "float") {
        if (const auto read = value.AsFloat()) {
            return PreferenceValue(*read);
        }
    } else if (type == "string") {
        if (auto read = value.AsString()) {
            return PreferenceValue(std::move(*read));
        }
    }
    return std::nullopt;
}

void WriteEntry(JsonWriter& writer, const PreferenceValue& value) {
    writer.BeginObject();
    // These type names must match the ones ReadEntry compares, or saved values would be skipped on
    // load.
    if (const auto* asInt = std::get_if<std::int32_t>(&value)) {
        writer.Key("int");
        writer.Int(*asInt);
    } else if (const auto* asFloat = std::get_if<float>(&value)) {
        writer.Key("float");
        writer.Float(*asFloat);
    } else if (const auto* asString = std::get_if<std::string>(&value)) {
        writer.Key("string");
        writer.String(*asString);
    }
    writer.EndObject();
}

} // namespace

std::optional<PreferencesFile::Entries> PreferencesFile::Parse(std::string_view text, std::vector<std::string>* skippedKeys) {
    JsonNode root = JsonNode::MakeNull();
    try {
        root = JsonUtility::ParseObject(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
    const JsonNode* version = root.Find("version");
    const JsonNode* entries = root.Find("entries");
    // An empty optional never equals a number, so a version that is not an integer fails here too.
    if (!version || version->AsInt64() != FormatVersion || !entries || !entries->IsObject()) {
        return std::nullopt;
    }
    Entries read;
    for (std::size_t i = 0; i < entries->keys().size(); ++i) {
        auto value = ReadEntry(entries->items()[i]);
        if (value) {
            read.insert_or_assign(entries->keys()[i], std::move(*value));
        } else if (skippedKeys) {
            skippedKeys->push_back(entries->keys()[i]);
        }
    }
    return read;
}

std::string PreferencesFile::Format(const Entries& entries) {
    JsonWriter writer;
    writer.BeginObject();
    writer.Key("version");
    writer.Int(FormatVersion);
    writer.Key("entries");
    writer.BeginObject();
    for (const auto& [key, value] : entries) {
        writer.Key(key);
        WriteEntry(writer, value);
    }
    writer.EndObject();
    writer.EndObject();
    return writer.Take();
}

} // namespace Engine
