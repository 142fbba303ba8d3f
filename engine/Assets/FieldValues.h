#pragma once
// The field types the content reader knows, and how each is written in a file:
//
//   bool                         true / false
//   integers (int8 ... uint64)   whole numbers in the type's range (2.0 is accepted, 2.5 is not)
//   float, double                numbers; also "NaN", "Infinity", "-Infinity"
//   std::string                  a string
//   std::optional<V>             null for none, else as V (an absent string differs from "")
//   enums                        a name from DescribeEnum (EnumNames.h) or a number
//   Vector2 / Vector3 / Vector4  [x, y] / [x, y, z] / [x, y, z, w]
//   Quaternion                   [x, y, z] Euler degrees, or [x, y, z, w]
//   Color                        [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA"
//   AnimationCurve               [[time, value], [time, value, inTangent, outTangent],
//                                 {"time": t, "value": v, "inTangent": a, "outTangent": b}, ...]
//   Ref<T>, T a GameObject or a component
//                                an object of the same file: {"object": "Root/Child"} with
//                                optionally "component": "ClassName"; null for none
//   Ref<T>, T another engine object (a settings asset, a prefab, a sprite)
//                                the asset's path under the asset root: "Settings/Game.json"
//   Ref<I>, I an interface       either form
//   PrefabRef<T>                 a prefab's path; its root must carry a T
//   std::vector<V>               an array of V
//   a class with Describe        an object of its fields (nested records)
#include "engine/Assets/CloneContext.h"
#include "engine/Assets/EnumNames.h"
#include "engine/Assets/FieldList.h"
#include "engine/Assets/PrefabRef.h"
#include "engine/Assets/ReadContext.h"
#include "engine/Assets/TypeProbe.h"
#include "engine/Math/AnimationCurve.h"
#include "engine/Math/Color.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Math/Vector4.h"
#include "engine/Objects/Component.h"
#include "engine/Objects/Ref.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine {

class GameObject;
class Prefab;

namespace Detail {

template <typename T> struct IsVector : std::false_type {};
template <typename T, typename A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <typename T> struct IsOptional : std::false_type {};
template <typename T> struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T> struct IsRef : std::false_type {};
template <typename T> struct IsRef<Ref<T>> : std::true_type {};
template <typename T> struct IsPrefabRef : std::false_type {};
template <typename T> struct IsPrefabRef<PrefabRef<T>> : std::true_type {};
template <typename> inline constexpr bool kUnsupportedField = false;

/// Whether copying a value may have to redirect references into a copied tree.
template <typename V> constexpr bool MayHoldObjectRefs() {
    if constexpr (IsRef<V>::value) {
        return true;
    } else if constexpr (IsVector<V>::value || IsOptional<V>::value) {
        return MayHoldObjectRefs<typename V::value_type>();
    } else {
        return DescribedClass<V> && !std::is_enum_v<V>;
    }
}

struct EnumEntry {
    std::string_view name;
    std::int64_t value;
};

bool ReadBool(ReadContext& context, const nlohmann::json& value);
std::int64_t ReadSigned(ReadContext& context, const nlohmann::json& value, std::int64_t min, std::int64_t max);
std::uint64_t ReadUnsigned(ReadContext& context, const nlohmann::json& value, std::uint64_t max);
double ReadNumber(ReadContext& context, const nlohmann::json& value, bool singlePrecision);
std::string ReadString(ReadContext& context, const nlohmann::json& value);
std::int64_t ReadEnumValue(ReadContext& context, const nlohmann::json& value, const std::vector<EnumEntry>& names,
                           bool named, std::int64_t min, std::int64_t max, const std::type_info& type);
Vector2 ReadVector2(ReadContext& context, const nlohmann::json& value);
Vector3 ReadVector3(ReadContext& context, const nlohmann::json& value);
Vector4 ReadVector4(ReadContext& context, const nlohmann::json& value);
Quaternion ReadRotation(ReadContext& context, const nlohmann::json& value);
Color ReadColor(ReadContext& context, const nlohmann::json& value);
AnimationCurve ReadCurve(ReadContext& context, const nlohmann::json& value);
/// Fails unless the value is an array.
void ExpectArray(ReadContext& context, const nlohmann::json& value);
Object* ReadObjectReference(ReadContext& context, const nlohmann::json& value, const TypeProbe& probe);
Object* ReadAssetReference(ReadContext& context, const nlohmann::json& value, const TypeProbe& probe);
Prefab* ReadPrefabReference(ReadContext& context, const nlohmann::json& value, const TypeProbe& probe);
/// Reads a JSON object of field values; an unknown key is an error, a missing one keeps the value.
void ReadFieldsInto(ReadContext& context, const nlohmann::json& values, void* object,
                    const std::vector<FieldInfo>& fields);
void CloneFieldsInto(const void* from, void* to, const std::vector<FieldInfo>& fields, CloneContext& context);

template <typename E> void ReadEnum(ReadContext& context, const nlohmann::json& value, E& out) {
    using U = std::underlying_type_t<E>;
    std::vector<EnumEntry> names;
    if constexpr (NamedEnum<E>) {
        for (const auto& entry : DescribeEnum(E{})) {
            names.push_back({entry.name, static_cast<std::int64_t>(static_cast<U>(entry.value))});
        }
    }
    constexpr std::int64_t min = static_cast<std::int64_t>(std::numeric_limits<U>::min());
    constexpr std::int64_t max =
        std::numeric_limits<U>::max() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
            ? std::numeric_limits<std::int64_t>::max()
            : static_cast<std::int64_t>(std::numeric_limits<U>::max());
    out = static_cast<E>(static_cast<U>(ReadEnumValue(context, value, names, NamedEnum<E>, min, max, typeid(E))));
}

template <typename T> void ReadRef(ReadContext& context, const nlohmann::json& value, Ref<T>& out) {
    if (value.is_null()) {
        out = Ref<T>();
        return;
    }
    constexpr bool inFile = std::is_same_v<T, GameObject> || std::is_base_of_v<Component, T>;
    constexpr bool asset = !inFile && std::is_base_of_v<Object, T>;
    const TypeProbe probe = TypeProbe::For<T>();
    Object* found = nullptr;
    if constexpr (inFile) {
        found = ReadObjectReference(context, value, probe);
    } else if constexpr (asset) {
        found = ReadAssetReference(context, value, probe);
    } else {
        found =
            value.is_object() ? ReadObjectReference(context, value, probe) : ReadAssetReference(context, value, probe);
    }
    out = Ref<T>(found ? dynamic_cast<T*>(found) : nullptr);
}

template <typename T> Ref<T> RemapRef(const Ref<T>& from, CloneContext& context) {
    T* target = from.TryGet();
    if (!target) {
        return from;
    }
    Object* copy = context.CopyOf(AsObject(target));
    return copy ? Ref<T>(dynamic_cast<T*>(copy)) : from;
}

} // namespace Detail

template <typename V> void ReadValue(ReadContext& context, const nlohmann::json& value, V& out) {
    if constexpr (std::is_same_v<V, bool>) {
        out = Detail::ReadBool(context, value);
    } else if constexpr (std::is_integral_v<V> && std::is_signed_v<V>) {
        out = static_cast<V>(
            Detail::ReadSigned(context, value, std::numeric_limits<V>::min(), std::numeric_limits<V>::max()));
    } else if constexpr (std::is_integral_v<V>) {
        out = static_cast<V>(Detail::ReadUnsigned(context, value, std::numeric_limits<V>::max()));
    } else if constexpr (std::is_floating_point_v<V>) {
        out = static_cast<V>(Detail::ReadNumber(context, value, std::is_same_v<V, float>));
    } else if constexpr (std::is_same_v<V, std::string>) {
        out = Detail::ReadString(context, value);
    } else if constexpr (std::is_enum_v<V>) {
        Detail::ReadEnum(context, value, out);
    } else if constexpr (std::is_same_v<V, Vector2>) {
        out = Detail::ReadVector2(context, value);
    } else if constexpr (std::is_same_v<V, Vector3>) {
        out = Detail::ReadVector3(context, value);
    } else if constexpr (std::is_same_v<V, Vector4>) {
        out = Detail::ReadVector4(context, value);
    } else if constexpr (std::is_same_v<V, Quaternion>) {
        out = Detail::ReadRotation(context, value);
    } else if constexpr (std::is_same_v<V, Color>) {
        out = Detail::ReadColor(context, value);
    } else if constexpr (std::is_same_v<V, AnimationCurve>) {
        out = Detail::ReadCurve(context, value);
    } else if constexpr (Detail::IsOptional<V>::value) {
        if (value.is_null()) {
            out.reset();
        } else {
            typename V::value_type item{};
            ReadValue(context, value, item);
            out = std::move(item);
        }
    } else if constexpr (Detail::IsVector<V>::value) {
        Detail::ExpectArray(context, value);
        V items;
        items.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            FieldScope scope(context, i);
            typename V::value_type item{};
            ReadValue(context, value[i], item);
            items.push_back(std::move(item));
        }
        out = std::move(items);
    } else if constexpr (Detail::IsRef<V>::value) {
        Detail::ReadRef(context, value, out);
    } else if constexpr (Detail::IsPrefabRef<V>::value) {
        out = V(value.is_null() ? nullptr : Detail::ReadPrefabReference(context, value, V::Probe()));
    } else if constexpr (DescribedClass<V>) {
        Detail::ReadFieldsInto(context, value, &out, FieldsOf<V>());
    } else {
        static_assert(Detail::kUnsupportedField<V>,
                      "no content reader for this field type; give the type a static Describe");
    }
}

template <typename V> void CloneValue(const V& from, V& to, CloneContext& context) {
    if constexpr (!Detail::MayHoldObjectRefs<V>()) {
        to = from;
    } else if constexpr (Detail::IsRef<V>::value) {
        to = Detail::RemapRef(from, context);
    } else if constexpr (Detail::IsOptional<V>::value) {
        if (!from) {
            to.reset();
        } else {
            typename V::value_type item{};
            CloneValue(*from, item, context);
            to = std::move(item);
        }
    } else if constexpr (Detail::IsVector<V>::value) {
        V items;
        items.reserve(from.size());
        for (const auto& original : from) {
            typename V::value_type item{};
            CloneValue(original, item, context);
            items.push_back(std::move(item));
        }
        to = std::move(items);
    } else {
        to = from;
        Detail::CloneFieldsInto(&from, &to, FieldsOf<V>(), context);
    }
}

} // namespace Engine
