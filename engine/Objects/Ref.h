#pragma once
// Ref<T>: a weak, generation-checked handle to an engine object. Three states: unset, alive and
// destroyed. `if (ref)` tests "set and alive"; IsSet() tests only that something was assigned.
// Dereferencing an absent Ref throws MissingReferenceError, which callers and the frame loop
// catch; it is never undefined behaviour. T may be an interface implemented by an engine object.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/Objects/Object.h"
#include "engine/Platform/Errors.h"

namespace Engine {

namespace Detail {
template <typename T>
const Object* AsObject(T* pointer) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return pointer;
    } else {
        return dynamic_cast<const Object*>(pointer);
    }
}
[[noreturn]] void ThrowMissingReference(const char* typeName, bool wasSet);
} // namespace Detail

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {} // NOLINT(google-explicit-constructor)
    Ref(T* pointer) { Assign(pointer); } // NOLINT(google-explicit-constructor)

    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) // NOLINT(google-explicit-constructor)
        : _pointer(other.Unchecked()), _slot(other.Slot()), _generation(other.Generation()) {}

    bool IsSet() const { return _pointer != nullptr; }
    bool IsAlive() const { return _pointer != nullptr && ObjectRegistry::IsAlive(_slot, _generation); }
    explicit operator bool() const { return IsAlive(); }

    /// The object, or an exception when it is absent.
    T* Get() const {
        if (!IsAlive()) {
            Detail::ThrowMissingReference(typeid(T).name(), IsSet());
        }
        return _pointer;
    }
    /// The object, or nullptr when it is absent.
    T* TryGet() const { return IsAlive() ? _pointer : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    void Reset() { *this = Ref(); }

    /// Identity of the referenced object (also of a destroyed one).
    bool operator==(const Ref& other) const {
        return _slot == other._slot && _generation == other._generation && _pointer == other._pointer;
    }
    bool operator!=(const Ref& other) const { return !(*this == other); }
    /// Compares with null as a game engine does: a destroyed object equals null.
    bool operator==(std::nullptr_t) const { return !IsAlive(); }
    bool operator!=(std::nullptr_t) const { return IsAlive(); }

    T* Unchecked() const { return _pointer; }
    std::uint32_t Slot() const { return _slot; }
    std::uint32_t Generation() const { return _generation; }

private:
    void Assign(T* pointer) {
        const Object* object = pointer ? Detail::AsObject(pointer) : nullptr;
        if (!object) {
            return;
        }
        _pointer = pointer;
        _slot = object->Slot();
        _generation = object->Generation();
    }

    T* _pointer = nullptr;
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// Alive test that reads like the game's own checks.
template <typename T>
bool IsAlive(const Ref<T>& ref) {
    return ref.IsAlive();
}

/// Ref<Base> to Ref<Derived>; unset when the object is not a Derived.
template <typename To, typename From>
Ref<To> RefCast(const Ref<From>& from) {
    return Ref<To>(dynamic_cast<To*>(from.TryGet()));
}

} // namespace Engine

template <typename T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& ref) const noexcept {
        return (static_cast<std::size_t>(ref.Slot()) << 32) ^ ref.Generation();
    }
};
