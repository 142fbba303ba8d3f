#pragma once
// Object: the base of every engine object (game objects, components, assets).
//
// Every object is owned by the ObjectRegistry, which hands out generation-checked slots. A
// Ref<T> remembers a slot and its generation; when the object is released at the end of the
// frame in which it was destroyed, the slot's generation moves on and every Ref to it reads as
// absent. Objects are therefore created only through CreateObject / GameObject::Create /
// AddComponent, never on the stack.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class Object {
public:
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::int32_t GetInstanceID() const { return _instanceId; }
    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    std::uint32_t Slot() const { return _slot; }
    std::uint32_t Generation() const { return _generation; }
    /// True once Destroy was called; the object stays usable until the end of that frame.
    bool IsDestroyRequested() const { return _destroyRequested; }

    /// Marks the object for destruction at the end of this frame, or after `delaySeconds` of
    /// scaled time. Destroying twice is harmless; a null object is ignored.
    static void Destroy(Object* object, float delaySeconds = 0.0f);

protected:
    Object() = default;

private:
    friend class ObjectRegistry;
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
    std::int32_t _instanceId = 0;
    bool _destroyRequested = false;
    std::string _name;

    friend class Runtime;
    void MarkDestroyRequested() { _destroyRequested = true; }
    /// Given by the runtime when a game object or component joins it: its place in the
    /// runtime's creation-ordered lists.
    std::uint64_t _runtimeSerial = 0;
};

/// Owns every engine object. Main thread only.
class ObjectRegistry {
public:
    /// Takes ownership and gives the object its slot and instance id.
    static Object* Register(std::unique_ptr<Object> object);
    /// Deletes the object now; every Ref to it reads as absent from here on.
    static void Release(Object* object);
    static bool IsAlive(std::uint32_t slot, std::uint32_t generation);
    static std::size_t AliveCount();

private:
    struct Entry {
        std::unique_ptr<Object> object;
        std::uint32_t generation = 1;
    };
    static std::vector<Entry>& Entries();
    static std::vector<std::uint32_t>& FreeSlots();
};

/// Creates a registry-owned object (assets, settings objects; game objects use GameObject::Create).
template <typename T, typename... Args>
T* CreateObject(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    ObjectRegistry::Register(std::move(owned));
    return raw;
}

} // namespace Engine
