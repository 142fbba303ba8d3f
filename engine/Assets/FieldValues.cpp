/*
 * Converts single JSON values into the engine's value types and refuses whatever does not fit,
 * with a message under the current place in the file. ReadFieldsInto drives the reading of an
 * object: it matches each key to a FieldInfo, whose read function fills the member. Plain numbers
 * pass through ReadNumber, ReadSigned or ReadUnsigned for range checks; vectors, rotations and
 * colour arrays build on ReadFloats. References are resolved through the context's object resolver
 * or the asset database. CloneFieldsInto walks the same kind of field list to copy one object to
 * another without JSON.
 */
#include "engine/Assets/FieldValues.h"

#include "engine/Assets/AssetDatabase.h"
#include "engine/Assets/ClassRegistry.h"
#include "engine/Assets/ObjectResolver.h"
#include "engine/Assets/Prefab.h"
#include "engine/Injection/TypeName.h"
#include "engine/Platform/Errors.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Engine::Detail {

namespace {

using Json = nlohmann::json;

// Exact as doubles, unlike the largest int64 and uint64, which would round up to these very
// values. The upper tests therefore use >=, so a double of 2^63 is refused before a cast to a type
// that can't hold it.
constexpr double kTwoTo63 = 9223372036854775808.0;
constexpr double kTwoTo64 = 18446744073709551616.0;

std::string Kind(const Json& value) {
    return value.type_name();
}

// Given [1, 2] where 3 numbers belong, the message says "an array of 2"; naming only the type
// would hide what is wrong.
std::string Shape(const Json& value) {
    if (value.is_array()) {
        return "an array of " + std::to_string(value.size());
    }
    return Kind(value);
}

// dump() gives the short form, "2.5" where std::to_string gives "2.500000".
std::string NumberText(double value) {
    Json number = value;
    return number.dump();
}

/// `finiteOnly` is off for curve keys alone, where an infinite tangent makes a step.
std::vector<float> ReadFloats(ReadContext& context, const Json& value, std::size_t count, const char* expected,
                              bool finiteOnly = true) {
    if (!value.is_array() || value.size() != count) {
        context.Fail(std::string("expected ") + expected + ", got " + Shape(value));
    }
    std::vector<float> numbers;
    for (std::size_t i = 0; i < count; ++i) {
        FieldScope scope(context, i);
        const double number = ReadNumber(context, value[i], true);
        // A NaN or infinite position, rotation, scale or colour poisons every sum it enters;
        // unlike a single float field it never stands for "no limit".
        if (finiteOnly && !std::isfinite(number)) {
            context.Fail("expected a finite number");
        }
        // ReadNumber was asked for single precision, so a finite value that a float can't hold has
        // already been refused.
        numbers.push_back(static_cast<float>(number));
    }
    return numbers;
}

// Returns 0 to 15, or -1 for a character that is no hex digit; the caller tests for that before it
// combines two digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

Color ReadHexColor(ReadContext& context, const std::string& text) {
    const auto fail = [&] { context.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + text + "\""); };
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') {
        fail();
    }
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    // The condition tests the index of the pair's second digit: 7 characters give pairs at 1, 3
    // and 5, and 9 characters add the alpha pair at 7. Without that pair alpha stays 1.
    for (std::size_t i = 0; 2 + 2 * i < text.size(); ++i) {
        const int high = HexDigit(text[1 + 2 * i]);
        const int low = HexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0) {
            fail();
        }
        // In "#FF8000" the green pair 80 is 8 * 16 + 0 = 128, which becomes about 0.502.
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

Keyframe ReadKey(ReadContext& context, const Json& value) {
    if (value.is_array() && (value.size() == 2 || value.size() == 4)) {
        // The shape is already checked, so the text for a wrong shape is not needed. The last
        // argument lets "Infinity" through for the tangents.
        const auto n = ReadFloats(context, value, value.size(), "", false);
        return n.size() == 2 ? Keyframe(n[0], n[1]) : Keyframe(n[0], n[1], n[2], n[3]);
    }
    if (!value.is_object()) {
        context.Fail("expected a key [time, value], [time, value, inTangent, outTangent] or {\"time\": ..., \"value\": "
                     "...}, got " +
                     Shape(value));
    }
    Keyframe key;
    bool hasTime = false;
    bool hasValue = false;
    for (const auto& [name, item] : value.items()) {
        FieldScope scope(context, name);
        float* target = name == "time"         ? &key.time
                        : name == "value"      ? &key.value
                        : name == "inTangent"  ? &key.inTangent
                        : name == "outTangent" ? &key.outTangent
                                               : nullptr;
        if (!target) {
            context.Fail("unknown key field; known fields: time, value, inTangent, outTangent");
        }
        *target = static_cast<float>(ReadNumber(context, item, true));
        hasTime = hasTime || name == "time";
        hasValue = hasValue || name == "value";
    }
    // The tangents may be left out and then keep the Keyframe defaults; time and value may not, so
    // a forgotten one can't pass as a default.
    if (!hasTime || !hasValue) {
        context.Fail("a key needs both \"time\" and \"value\"");
    }
    return key;
}

std::string NamesOf(const std::vector<EnumEntry>& names) {
    std::string list;
    for (const EnumEntry& entry : names) {
        list += (list.empty() ? "" : ", ") + std::string(entry.name);
    }
    return list;
}

} // namespace

bool ReadBool(ReadContext& context, const Json& value) {
    if (!value.is_boolean()) {
        context.Fail("expected true or false, got " + Kind(value));
    }
    return value.get<bool>();
}

// Accepts a whole number in integer or float form if it lies in the range. The unsigned branch
// compares with `max` only, so it relies on `min` being 0 or less and `max` not being negative.
std::int64_t ReadSigned(ReadContext& context, const Json& value, std::int64_t min, std::int64_t max) {
    std::int64_t result = 0;
    // Tested first because is_number_integer() is true for unsigned values too. The parser stores
    // 5 as unsigned and -5 as signed; a value such as 2^63 read as signed would turn negative.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(max)) {
            context.Fail("the integer " + std::to_string(number) + " is out of range [" + std::to_string(min) + ", " +
                         std::to_string(max) + "]");
        }
        return static_cast<std::int64_t>(number);
    }
    if (value.is_number_integer()) {
        result = value.get<std::int64_t>();
    } else if (value.is_number_float()) {
        const double number = value.get<double>();
        // 3.0 and 1e3 pass as 3 and 1000, 3.5 does not. Refusing NaN and values outside the int64
        // range here keeps the cast below defined.
        if (!std::isfinite(number) || std::trunc(number) != number || number < -kTwoTo63 || number >= kTwoTo63) {
            context.Fail("expected an integer, got " + NumberText(number));
        }
        result = static_cast<std::int64_t>(number);
    } else {
        context.Fail("expected an integer, got " + Kind(value));
    }
    if (result < min || result > max) {
        context.Fail("the integer " + std::to_string(result) + " is out of range [" + std::to_string(min) + ", " +
                     std::to_string(max) + "]");
    }
    return result;
}

std::uint64_t ReadUnsigned(ReadContext& context, const Json& value, std::uint64_t max) {
    std::uint64_t result = 0;
    if (value.is_number_unsigned()) {
        result = value.get<std::uint64_t>();
    } else if (value.is_number_integer()) {
        // Unsigned values were taken above, so in parsed text this is a negative integer.
        context.Fail("expected a whole number of at least 0, got " + std::to_string(value.get<std::int64_t>()));
    } else if (value.is_number_float()) {
        const double number = value.get<double>();
        if (!std::isfinite(number) || std::trunc(number) != number || number < 0.0 || number >= kTwoTo64) {
            context.Fail("expected a whole number of at least 0, got " + NumberText(number));
        }
        result = static_cast<std::uint64_t>(number);
    } else {
        context.Fail("expected an integer, got " + Kind(value));
    }
    if (result > max) {
        context.Fail("the integer " + std::to_string(result) + " is out of range [0, " + std::to_string(max) + "]");
    }
    return result;
}

double ReadNumber(ReadContext& context, const Json& value, bool singlePrecision) {
    double number = 0.0;
    if (value.is_number()) {
        number = value.get<double>();
    } else if (value.is_string() && value.get_ref<const std::string&>() == "NaN") {
        // JSON has no literal for NaN or the infinities, so files spell them as strings, in
        // exactly this case. They return early and skip the float range test; callers that can't
        // use them must test for themselves, as ReadFloats does.
        return std::numeric_limits<double>::quiet_NaN();
    } else if (value.is_string() && value.get_ref<const std::string&>() == "Infinity") {
        return std::numeric_limits<double>::infinity();
    } else if (value.is_string() && value.get_ref<const std::string&>() == "-Infinity") {
        return -std::numeric_limits<double>::infinity();
    } else {
        context.Fail("expected a number, got " + Kind(value));
    }
    // 1e39 is finite as a double but above the float limit of about 3.4e38, so a later cast to
    // float could not hold it.
    if (singlePrecision && std::isfinite(number) && std::fabs(number) > std::numeric_limits<float>::max()) {
        context.Fail("the number " + NumberText(number) + " is out of range for a float");
    }
    return number;
}

std::string ReadString(ReadContext& context, const Json& value) {
    if (!value.is_string()) {
        context.Fail("expected a string, got " + Kind(value));
    }
    return value.get<std::string>();
}

// Turns a name or number into the enum's value. With the WaveType names shown in EnumNames.h,
// "WaveBoss" and 1 both give 1, while 7 is refused. When `named` is false, a number only has to
// lie between min and max.
std::int64_t ReadEnumValue(ReadContext& context, const Json& value, const std::vector<EnumEntry>& names, bool named,
                           std::int64_t min, std::int64_t max, const std::type_info& type) {
    const std::string typeName = SimpleTypeName(ClassRegistry::NameOf(type));
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        for (const EnumEntry& entry : names) {
            if (entry.name == text) {
                return entry.value;
            }
        }
        if (!named) {
            context.Fail("expected a number for " + typeName + ", got \"" + text + "\"");
        }
        context.Fail("unknown " + typeName + " \"" + text + "\"; expected one of " + NamesOf(names));
    }
    if (!value.is_number()) {
        context.Fail("expected a " + typeName + " name or number, got " + Kind(value));
    }
    const std::int64_t number = ReadSigned(context, value, min, max);
    if (!named) {
        return number;
    }
    // A number has to match a declared value as well, or the field would hold a value that has no
    // name.
    for (const EnumEntry& entry : names) {
        if (entry.value == number) {
            return number;
        }
    }
    // No return follows, because Fail does not come back; the other readers count on that too.
    context.Fail(std::to_string(number) + " is not a " + typeName + "; expected one of " + NamesOf(names));
}

Vector2 ReadVector2(ReadContext& context, const Json& value) {
    const auto n = ReadFloats(context, value, 2, "an array of 2 numbers");
    return {n[0], n[1]};
}

Vector3 ReadVector3(ReadContext& context, const Json& value) {
    const auto n = ReadFloats(context, value, 3, "an array of 3 numbers");
    return {n[0], n[1], n[2]};
}

Vector4 ReadVector4(ReadContext& context, const Json& value) {
    const auto n = ReadFloats(context, value, 4, "an array of 4 numbers");
    return {n[0], n[1], n[2], n[3]};
}

Quaternion ReadRotation(ReadContext& context, const Json& value) {
    constexpr const char* expected = "an array of 3 Euler angles in degrees or 4 quaternion components";
    if (!value.is_array() || (value.size() != 3 && value.size() != 4)) {
        context.Fail(std::string("expected ") + expected + ", got " + Shape(value));
    }
    const auto n = ReadFloats(context, value, value.size(), expected);
    if (n.size() == 3) {
        return Quaternion::Euler(n[0], n[1], n[2]);
    }
    const Quaternion rotation(n[0], n[1], n[2], n[3]);
    const float length = std::sqrt(Quaternion::Dot(rotation, rotation));
    // Written as !(length > ...) so that a NaN length fails too. The infinity test is needed
    // although the components are finite, since the sum of their squares can overflow.
    if (!(length > 1e-6f) || !std::isfinite(length)) {
        context.Fail("the quaternion has no direction (its length is 0 or not finite)");
    }
    // Files need not give a unit quaternion: [0, 0, 0, 2] becomes [0, 0, 0, 1].
    return rotation.normalized();
}

Color ReadColor(ReadContext& context, const Json& value) {
    if (value.is_string()) {
        return ReadHexColor(context, value.get<std::string>());
    }
    if (!value.is_array() || (value.size() != 3 && value.size() != 4)) {
        context.Fail("expected a colour [r, g, b], [r, g, b, a] or \"#RRGGBBAA\", got " + Shape(value));
    }
    const auto n = ReadFloats(context, value, value.size(), "a colour");
    // Array channels are taken as written, without the division by 255 that hex pairs get and
    // without a range check here: [2, 0, 0] passes a red of 2. Three numbers give an alpha of 1.
    return {n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.0f};
}

AnimationCurve ReadCurve(ReadContext& context, const Json& value) {
    ExpectArray(context, value);
    std::vector<Keyframe> keys;
    for (std::size_t i = 0; i < value.size(); ++i) {
        FieldScope scope(context, i);
        keys.push_back(ReadKey(context, value[i]));
    }
    return AnimationCurve(std::span<const Keyframe>(keys));
}

void ExpectArray(ReadContext& context, const Json& value) {
    if (!value.is_array()) {
        context.Fail("expected an array, got " + Kind(value));
    }
}

Object* ReadObjectReference(ReadContext& context, const Json& value, const TypeProbe& probe) {
    if (!value.is_object()) {
        context.Fail("expected an object reference {\"object\": \"Root/Child\"}, got " + Kind(value));
    }
    std::string path;
    std::string component;
    bool hasPath = false;
    for (const auto& [key, item] : value.items()) {
        FieldScope scope(context, key);
        if (key == "object") {
            path = ReadString(context, item);
            hasPath = true;
        } else if (key == "component") {
            component = ReadString(context, item);
        } else {
            context.Fail("unknown key in an object reference; known keys: object, component");
        }
    }
    if (!hasPath) {
        context.Fail("an object reference needs \"object\": the path of the object in this file");
    }
    // ReadAsset makes its context without a resolver, so an object reference in a settings file
    // ends here; ContentReader::Check passes one.
    if (!context.objects()) {
        context.Fail("object references are allowed only in prefabs and scenes; name an asset by its path instead");
    }
    return context.objects()->Resolve(context, path, component, probe);
}

Object* ReadAssetReference(ReadContext& context, const Json& value, const TypeProbe& probe) {
    if (!value.is_string()) {
        context.Fail("expected an asset path (a string), got " + Kind(value));
    }
    const auto& path = value.get_ref<const std::string&>();
    Object* asset = nullptr;
    // Loading can fail on a mistake inside the other file. The catch adds the place of the
    // reference in this file, so the message shows both ends.
    try {
        asset = AssetDatabase::LoadAsset(path);
    } catch (const ContentError& error) {
        context.Fail("the asset '" + path + "' failed to load: " + error.what());
    }
    // The path says nothing of the class, so the loaded object is tested. The message uses
    // typeid(*asset) to name the object's actual class, not Object.
    if (!probe.acceptsObject(*asset)) {
        context.Fail("the asset '" + path + "' is a " + ClassRegistry::NameOf(typeid(*asset)) + ", not a " +
                     ClassRegistry::NameOf(*probe.type));
    }
    return asset;
}

Prefab* ReadPrefabReference(ReadContext& context, const Json& value, const TypeProbe& probe) {
    if (!value.is_string()) {
        context.Fail("expected the path of a prefab (a string), got " + Kind(value));
    }
    const auto& path = value.get_ref<const std::string&>();
    Object* asset = nullptr;
    try {
        asset = AssetDatabase::LoadAsset(path);
    } catch (const ContentError& error) {
        context.Fail("the prefab '" + path + "' failed to load: " + error.what());
    }
    auto* prefab = dynamic_cast<Prefab*>(asset);
    if (!prefab) {
        context.Fail("the asset '" + path + "' is a " + ClassRegistry::NameOf(typeid(*asset)) + ", not a prefab");
    }
    // The cast above settled that the asset is a prefab; the probe then stands for what the field
    // needs to find on its root.
    if (!prefab->RootMatches(probe)) {
        context.Fail("the prefab '" + path + "' has no " + ClassRegistry::NameOf(*probe.type) + " on its root object");
    }
    return prefab;
}

// Goes through the keys of the file, not the field list, so a field the file leaves out is not
// touched and keeps the class default. `fields` must belong to the exact class `object` points at.
void ReadFieldsInto(ReadContext& context, const Json& values, void* object, const std::vector<FieldInfo>& fields) {
    if (!values.is_object()) {
        context.Fail("expected an object of fields, got " + Kind(values));
    }
    for (const auto& [key, value] : values.items()) {
        FieldScope scope(context, key);
        const FieldInfo* field = nullptr;
        // At most one field can match in a list from FieldsOf, which refuses a key declared twice.
        for (const FieldInfo& candidate : fields) {
            if (candidate.key == key) {
                field = &candidate;
                break;
            }
        }
        if (!field) {
            std::string known;
            for (const FieldInfo& candidate : fields) {
                known += (known.empty() ? "" : ", ") + candidate.key;
            }
            context.Fail(known.empty() ? std::string("unknown field; this class has no authored fields")
                                       : "unknown field; known fields: " + known);
        }
        field->read(object, value, context);
    }
}

// Copies the declared fields only; other members of `to` stay as they are. Both pointers must be
// of the class the list was built for, since the clone functions cast them without a check.
void CloneFieldsInto(const void* from, void* to, const std::vector<FieldInfo>& fields, CloneContext& context) {
    for (const FieldInfo& field : fields) {
        field.clone(from, to, context);
    }
}

} // namespace Engine::Detail
