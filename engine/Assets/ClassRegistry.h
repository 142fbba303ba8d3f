#pragma once
// The classes that content files name by type ("SphereCollider", "GameSettings"), process-wide.
//
// A class is registered once, by name, before any file naming it is loaded:
//
//     Engine::ClassRegistry::Register<Features::Towers::Tower>("Tower");
//     Engine::ClassRegistry::Register<Features::GameLevel::Data::GameSettings>("GameSettings");
//
// Components become available to prefabs and scenes, other engine objects (ScriptableObject
// settings) to settings files. Registration is explicit, not by static initialisers, because
// the linker drops unreferenced objects of a static library and a class named only in content
// would silently vanish. The engine's own classes are registered in RegisterEngineClasses
// (EngineClasses.h), which the asset database calls before its first load; the game registers
// its classes the same way from one function called at start-up (and by its tests).
#include "engine/Assets/ClassInfo.h"
#include "engine/Assets/FieldList.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Object.h"

#include <deque>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Engine {

class ClassRegistry {
  public:
    /// Registers T under `name`. Registering the same class under the same name again is
    /// harmless; another class under a taken name, or one class under two names, throws
    /// InvalidOperationError.
    template <typename T> static const ClassInfo& Register(const std::string& name) {
        static_assert(std::is_base_of_v<Object, T>, "content classes are engine objects");
        static_assert(!std::is_abstract_v<T>, "an abstract class can't be made from content");
        static_assert(!std::is_same_v<T, GameObject> && !std::is_base_of_v<Transform, T>,
                      "game objects and transforms are given by the file's own structure");
        ClassInfo info;
        info._name = name;
        info._type = std::type_index(typeid(T));
        info._fields = &FieldsOf<T>();
        if constexpr (std::is_base_of_v<Component, T>) {
            info._kind = ClassInfo::Kind::Component;
            info._isBehaviour = std::is_base_of_v<Behaviour, T>;
            info._addTo = [](GameObject& gameObject) -> Component* { return gameObject.AddComponent<T>(); };
        } else {
            info._kind = ClassInfo::Kind::Asset;
            info._create = []() -> Object* { return CreateObject<T>(); };
        }
        info._self = [](Object& object) -> void* { return dynamic_cast<T*>(&object); };
        info._throwSelf = [] { throw static_cast<T*>(nullptr); };
        return Add(std::move(info));
    }

    /// The class registered under `name`, or null.
    static const ClassInfo* Find(const std::string& name);
    static const ClassInfo* Find(std::type_index type);
    /// The registered class of the object's exact type, or null.
    static const ClassInfo* FindFor(const Object& object);
    /// Every registered name, in registration order.
    static std::vector<std::string> Names();
    /// The registered name of a type, else its readable C++ name.
    static std::string NameOf(const std::type_info& type);

  private:
    struct State {
        std::deque<ClassInfo> classes;
        std::unordered_map<std::string, const ClassInfo*> byName;
        std::unordered_map<std::type_index, const ClassInfo*> byType;
    };
    static State& Classes();
    static const ClassInfo& Add(ClassInfo info);
};

} // namespace Engine
