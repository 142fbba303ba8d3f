#pragma once
// How each kind of saved field is written and read. A record is good only when it has the shape
// its type declares: a value of another kind than the field's (a string for an int, a number
// too large for the field, null for a list) throws JsonError naming the field, so that damage
// is never taken for data (and never copied over a good backup). A missing key keeps the
// field's default and an unknown key is ignored, so older and newer files still read.
//
// Supported: bool, every integer type (exact, range-checked), float and double, std::string,
// enums (as their integer), records (JsonRecord.h), std::optional<T> (null when empty),
// std::vector<T> (a JSON array, replaced as a whole when read), std::vector<std::pair<
// std::string, T>> (a JSON object whose keys keep the list's order) and std::shared_ptr<T> of a
// record (an empty pointer is written as a default record, as engines that never write null
// for records do, so null is a wrong kind there too). Another type takes part by specialising
// JsonValue<T> with Write and Read.
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Storage/JsonError.h"
#include "engine/Storage/JsonNode.h"
#include "engine/Storage/JsonRecord.h"
#include "engine/Storage/JsonWriter.h"

namespace Engine {

template <typename T>
struct JsonValue;

namespace Detail {

/// The value read, or a JsonError saying which kind was expected.
template <typename V>
V Expect(std::optional<V> read, const char* expected) {
    if (!read) {
        throw JsonError(std::string("expected ") + expected);
    }
    return std::move(*read);
}

/// Runs a read inside a field or an item and puts its place in front of a wrong kind found
/// there, so that the message reads "_items[2]._needToShowPopup: expected a boolean".
template <typename Read>
void Inside(const std::string& place, Read&& read) {
    try {
        read();
    } catch (const JsonError& error) {
        const std::string_view inner = error.what();
        const char* joint = inner.starts_with("expected") ? ": " : inner.starts_with('[') ? "" : ".";
        throw JsonError(place + joint + std::string(inner));
    }
}

} // namespace Detail

template <>
struct JsonValue<bool> {
    static void Write(JsonWriter& writer, bool value) { writer.Bool(value); }
    static void Read(const JsonNode& node, bool& value) { value = Detail::Expect(node.AsBool(), "a boolean"); }
};

template <typename T>
    requires(std::integral<T> && !std::same_as<T, bool>)
struct JsonValue<T> {
    static void Write(JsonWriter& writer, T value) {
        if constexpr (std::is_signed_v<T>) {
            writer.Int(static_cast<std::int64_t>(value));
        } else {
            writer.UInt(static_cast<std::uint64_t>(value));
        }
    }
    static void Read(const JsonNode& node, T& value) {
        const auto read = std::is_signed_v<T> ? Narrow(node.AsInt64()) : Narrow(node.AsUInt64());
        value = Detail::Expect(read, "a whole number within the field's range");
    }

private:
    template <typename Wide>
    static std::optional<T> Narrow(std::optional<Wide> read) {
        if (!read || !std::in_range<T>(*read)) {
            return std::nullopt;
        }
        return static_cast<T>(*read);
    }
};

template <>
struct JsonValue<float> {
    static void Write(JsonWriter& writer, float value) { writer.Float(value); }
    static void Read(const JsonNode& node, float& value) { value = Detail::Expect(node.AsFloat(), "a number within the float range"); }
};

template <>
struct JsonValue<double> {
    static void Write(JsonWriter& writer, double value) { writer.Double(value); }
    static void Read(const JsonNode& node, double& value) { value = Detail::Expect(node.AsDouble(), "a number"); }
};

template <>
struct JsonValue<std::string> {
    static void Write(JsonWriter& writer, const std::string& value) { writer.String(value); }
    static void Read(const JsonNode& node, std::string& value) { value = Detail::Expect(node.AsString(), "a string"); }
};

template <typename T>
    requires std::is_enum_v<T>
struct JsonValue<T> {
    using Underlying = std::underlying_type_t<T>;
    static void Write(JsonWriter& writer, T value) {
        JsonValue<Underlying>::Write(writer, static_cast<Underlying>(value));
    }
    static void Read(const JsonNode& node, T& value) {
        auto raw = static_cast<Underlying>(value);
        JsonValue<Underlying>::Read(node, raw);
        value = static_cast<T>(raw);
    }
};

template <JsonRecord T>
struct JsonValue<T> {
    static void Write(JsonWriter& writer, const T& record) {
        writer.BeginObject();
        std::apply([&](const auto&... field) { (WriteField(writer, record, field), ...); }, RecordAccess::Fields<T>());
        writer.EndObject();
    }
    static void Read(const JsonNode& node, T& record) {
        if (!node.IsObject()) {
            throw JsonError("expected an object");
        }
        std::apply([&](const auto&... field) { (ReadField(node, record, field), ...); }, RecordAccess::Fields<T>());
    }

private:
    template <typename Member>
    static void WriteField(JsonWriter& writer, const T& record, const RecordField<T, Member>& field) {
        writer.Key(field.key);
        JsonValue<Member>::Write(writer, record.*field.member);
    }
    template <typename Member>
    static void ReadField(const JsonNode& node, T& record, const RecordField<T, Member>& field) {
        if (const JsonNode* child = node.Find(field.key)) {
            Detail::Inside(std::string(field.key), [&] { JsonValue<Member>::Read(*child, record.*field.member); });
        }
    }
};

template <typename T>
struct JsonValue<std::optional<T>> {
    static void Write(JsonWriter& writer, const std::optional<T>& value) {
        if (value) {
            JsonValue<T>::Write(writer, *value);
        } else {
            writer.Null();
        }
    }
    static void Read(const JsonNode& node, std::optional<T>& value) {
        if (node.kind() == JsonNode::Kind::Null) {
            value.reset();
            return;
        }
        T read = value ? *value : RecordAccess::Make<T>();
        JsonValue<T>::Read(node, read);
        value = std::move(read);
    }
};

template <typename T>
struct JsonValue<std::vector<T>> {
    static void Write(JsonWriter& writer, const std::vector<T>& list) {
        writer.BeginArray();
        for (const auto& item : list) {
            JsonValue<T>::Write(writer, item);
        }
        writer.EndArray();
    }
    static void Read(const JsonNode& node, std::vector<T>& list) {
        if (!node.IsArray()) {
            throw JsonError("expected an array");
        }
        std::vector<T> read;
        read.reserve(node.items().size());
        for (std::size_t i = 0; i < node.items().size(); ++i) {
            T item = RecordAccess::Make<T>();
            Detail::Inside("[" + std::to_string(i) + "]", [&] { JsonValue<T>::Read(node.items()[i], item); });
            read.push_back(std::move(item));
        }
        list = std::move(read);
    }
};

template <typename T>
struct JsonValue<std::vector<std::pair<std::string, T>>> {
    using List = std::vector<std::pair<std::string, T>>;
    static void Write(JsonWriter& writer, const List& pairs) {
        writer.BeginObject();
        for (const auto& [key, value] : pairs) {
            writer.Key(key);
            JsonValue<T>::Write(writer, value);
        }
        writer.EndObject();
    }
    static void Read(const JsonNode& node, List& pairs) {
        if (!node.IsObject()) {
            throw JsonError("expected an object");
        }
        List read;
        read.reserve(node.items().size());
        for (std::size_t i = 0; i < node.items().size(); ++i) {
            T value = RecordAccess::Make<T>();
            Detail::Inside(node.keys()[i], [&] { JsonValue<T>::Read(node.items()[i], value); });
            read.emplace_back(node.keys()[i], std::move(value));
        }
        pairs = std::move(read);
    }
};

template <JsonRecord T>
struct JsonValue<std::shared_ptr<T>> {
    static void Write(JsonWriter& writer, const std::shared_ptr<T>& value) {
        if (value) {
            JsonValue<T>::Write(writer, *value);
        } else {
            JsonValue<T>::Write(writer, *RecordAccess::MakeShared<T>());
        }
    }
    /// Reads into a new record: the old one may be shared with other owners.
    static void Read(const JsonNode& node, std::shared_ptr<T>& value) {
        auto read = RecordAccess::MakeShared<T>();
        JsonValue<T>::Read(node, *read);
        value = std::move(read);
    }
};

} // namespace Engine
