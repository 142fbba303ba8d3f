#pragma once
// What the content reader knows of one class that files name by type: how to make one, its
// authored fields, and whether it is a given C++ type. Made by ClassRegistry::Register.
#include "engine/Assets/FieldInfo.h"

#include <nlohmann/json.hpp>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

class CloneContext;
class Component;
class GameObject;
class Object;
class ReadContext;

class ClassInfo {
  public:
    enum class Kind {
        Component, ///< attached to game objects in prefabs and scenes
        Asset,     ///< a settings object loaded from its own file
    };

    const std::string& name() const { return _name; }
    std::type_index type() const { return _type; }
    Kind kind() const { return _kind; }
    bool isBehaviour() const { return _isBehaviour; }
    const std::vector<FieldInfo>& fields() const { return *_fields; }

    /// A new component of this class on the object (Component kind only).
    Component* AddTo(GameObject& gameObject) const { return _addTo(gameObject); }
    /// A new registry-owned object of this class (Asset kind only).
    Object* CreateAsset() const { return _create(); }

    /// Reads the JSON object of field values into `object` (an object of this class), or only
    /// checks them when `object` is null.
    void ReadFields(Object* object, const nlohmann::json& values, ReadContext& context) const;
    /// Copies every authored field from one object of this class to another.
    void CloneFields(const Object& from, Object& to, CloneContext& context) const;

    /// True when this class is Base or derives from it publicly (interfaces included).
    template <typename Base> bool IsA() const {
        const std::type_index base(typeid(Base));
        if (const auto known = _isA.find(base); known != _isA.end()) {
            return known->second;
        }
        // A thrown T* is caught as Base* exactly when T* converts to Base*: this asks the
        // language itself about a class known only at run time, with no instance made.
        bool result = false;
        try {
            _throwSelf();
        } catch (Base*) {
            result = true;
        } catch (...) {
            result = false;
        }
        _isA.emplace(base, result);
        return result;
    }

  private:
    friend class ClassRegistry;
    ClassInfo() = default;

    std::string _name;
    std::type_index _type = typeid(void);
    Kind _kind = Kind::Asset;
    bool _isBehaviour = false;
    const std::vector<FieldInfo>* _fields = nullptr;
    Component* (*_addTo)(GameObject&) = nullptr;
    Object* (*_create)() = nullptr;
    void* (*_self)(Object&) = nullptr;
    void (*_throwSelf)() = nullptr;
    mutable std::unordered_map<std::type_index, bool> _isA;
};

} // namespace Engine
