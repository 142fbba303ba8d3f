#pragma once
// How an authored class declares its fields: once, in a static Describe function.
//
//     class Launcher : public Engine::Behaviour {
//     public:
//         static void Describe(Engine::FieldList<Launcher>& fields) {
//             fields.Inherit<ALauncher>()          // the base class's own Describe
//                 .Field("_speed", &Launcher::_speed)
//                 .Field("_muzzle", &Launcher::_muzzle);
//         }
//     private:
//         float _speed = 4.0f;                      // the default when the file has no "_speed"
//         Engine::Ref<Engine::Transform> _muzzle;
//     };
//
// Components, settings objects (ScriptableObject) and plain records (nested values, list items)
// all declare their fields this way. Describe may be private when the class befriends
// Engine::ContentAccess. The field types the reader knows are listed in FieldValues.h.
#include "engine/Assets/FieldInfo.h"
#include "engine/Platform/Errors.h"

#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

template <typename T> class FieldList;

/// The reader's way in to a Describe function that is private.
struct ContentAccess {
    template <typename T> static auto Describe(FieldList<T>& fields) -> decltype(T::Describe(fields)) {
        return T::Describe(fields);
    }
};

template <typename T>
concept DescribedClass = requires(FieldList<T>& fields) {
    ContentAccess::Describe<T>(fields);
};

template <typename V> void ReadValue(ReadContext& context, const nlohmann::json& value, V& out);
template <typename V> void CloneValue(const V& from, V& to, CloneContext& context);

/// The authored fields of T, built once from T::Describe (none when T has no Describe).
template <typename T> const std::vector<FieldInfo>& FieldsOf();

template <typename T> class FieldList {
  public:
    /// Declares the member under `key` (its name in files). The member may belong to a base.
    template <typename Owner, typename Value> FieldList& Field(std::string key, Value Owner::*member) {
        static_assert(std::is_base_of_v<Owner, T>, "the member must belong to the class or one of its bases");
        Value T::*own = member;
        FieldInfo info;
        info.key = std::move(key);
        info.read = [own](void* object, const nlohmann::json& value, ReadContext& context) {
            if (object) {
                ReadValue(context, value, static_cast<T*>(object)->*own);
            } else {
                Value scratch{};
                ReadValue(context, value, scratch);
            }
        };
        info.clone = [own](const void* from, void* to, CloneContext& context) {
            CloneValue(static_cast<const T*>(from)->*own, static_cast<T*>(to)->*own, context);
        };
        _fields.push_back(std::move(info));
        return *this;
    }

    /// Declares the fields of a base class (from its own Describe) before those that follow.
    template <typename Base> FieldList& Inherit() {
        static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>, "Inherit needs a base class");
        for (const FieldInfo& inherited : FieldsOf<Base>()) {
            FieldInfo info;
            info.key = inherited.key;
            info.read = [inner = inherited.read](void* object, const nlohmann::json& value, ReadContext& context) {
                inner(object ? AsBase<Base>(object) : nullptr, value, context);
            };
            info.clone = [inner = inherited.clone](const void* from, void* to, CloneContext& context) {
                inner(AsBase<Base>(const_cast<void*>(from)), AsBase<Base>(to), context);
            };
            _fields.push_back(std::move(info));
        }
        return *this;
    }

    std::vector<FieldInfo> Take() { return std::move(_fields); }

  private:
    template <typename Base> static void* AsBase(void* object) { return static_cast<Base*>(static_cast<T*>(object)); }

    std::vector<FieldInfo> _fields;
};

template <typename T> const std::vector<FieldInfo>& FieldsOf() {
    static const std::vector<FieldInfo> fields = [] {
        FieldList<T> list;
        if constexpr (DescribedClass<T>) {
            ContentAccess::Describe<T>(list);
        }
        std::vector<FieldInfo> taken = list.Take();
        for (std::size_t i = 0; i < taken.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                if (taken[i].key == taken[j].key) {
                    throw InvalidOperationError("The field '" + taken[i].key + "' is declared twice.");
                }
            }
        }
        return taken;
    }();
    return fields;
}

} // namespace Engine

#include "engine/Assets/FieldValues.h"
