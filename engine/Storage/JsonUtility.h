#pragma once
// Saved records to and from JSON text. This is the lenient reader for player data; authored
// content goes through the asset database's strict reader instead.
//
// ToJson writes the record's declared fields (JsonRecord.h) in declaration order as compact
// UTF-8 JSON without a byte-order mark; number and string forms are those of JsonWriter.
// FromJson reads leniently where files of other versions differ: a key that is absent keeps the
// field's current value (a fresh record's default) and an unknown key is ignored. It is strict
// where a file is damaged: malformed text, text whose top is not an object, and a value of
// another kind than its field's (JsonValue.h) throw JsonError, and the record is left as it was.
#include <string>
#include <string_view>

#include "engine/Storage/JsonError.h"
#include "engine/Storage/JsonNode.h"
#include "engine/Storage/JsonRecord.h"
#include "engine/Storage/JsonValue.h"
#include "engine/Storage/JsonWriter.h"

namespace Engine {

class JsonUtility {
public:
    template <JsonRecord T>
    static std::string ToJson(const T& record) {
        JsonWriter writer;
        JsonValue<T>::Write(writer, record);
        return writer.Take();
    }

    /// Overwrites the fields whose keys the text has; throws JsonError for malformed text or a
    /// value of the wrong kind, leaving the record as it was.
    template <JsonRecord T>
    static void FromJson(std::string_view text, T& record) {
        const JsonNode root = ParseObject(text);
        T read = record;
        JsonValue<T>::Read(root, read);
        record = std::move(read);
    }

    /// A default record with the text's fields; throws JsonError as FromJson above.
    template <JsonRecord T>
    static T FromJson(std::string_view text) {
        T record = RecordAccess::Make<T>();
        FromJson(text, record);
        return record;
    }

    /// Parses text that must hold one JSON object; throws JsonError otherwise.
    static JsonNode ParseObject(std::string_view text);
};

} // namespace Engine
