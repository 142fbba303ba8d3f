#pragma once
// The C++ type a reference field wants, in a form the non-template reader can test: against a
// live object, against a registered class (while only checking a file), and against the
// transform every node has.
#include "engine/Assets/ClassInfo.h"
#include "engine/Objects/Object.h"
#include "engine/Objects/RectTransform.h"

#include <type_traits>
#include <typeinfo>

namespace Engine {

class GameObject;

struct TypeProbe {
    const std::type_info* type = nullptr;
    bool wantsGameObject = false;
    bool (*acceptsObject)(Object&) = nullptr;
    bool (*acceptsClass)(const ClassInfo&) = nullptr;
    bool (*acceptsTransform)(bool rect) = nullptr;

    template <typename T> static TypeProbe For() {
        TypeProbe probe;
        probe.type = &typeid(T);
        probe.wantsGameObject = std::is_same_v<T, GameObject>;
        probe.acceptsObject = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; };
        probe.acceptsClass = [](const ClassInfo& info) { return info.IsA<T>(); };
        probe.acceptsTransform = [](bool rect) {
            return rect ? std::is_convertible_v<RectTransform*, T*> : std::is_convertible_v<Transform*, T*>;
        };
        return probe;
    }
};

} // namespace Engine
