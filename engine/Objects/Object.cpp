/*
 * Owns engine objects in a slot table and lets stale handles be recognised. Register puts an
 * object in a free or new slot and gives it the slot's current generation; Release raises that
 * generation, so a handle with the old pair fails IsAlive even after the slot is reused. Destroy
 * only passes the request on to the runtime.
 */
#include "engine/Objects/Object.h"

#include "engine/Objects/Ref.h"
#include "engine/Runtime/Runtime.h"

namespace Engine {

namespace Detail {
void ThrowMissingReference(const char* typeName, bool wasSet) {
    const std::string what = wasSet ? "The object of type '" + std::string(typeName) +
                                          "' has been destroyed but you are still trying to access it."
                                    : "The reference of type '" + std::string(typeName) + "' is not set.";
    throw MissingReferenceError(what);
}
} // namespace Detail

void Object::Destroy(Object* object, float delaySeconds) {
    if (!object) {
        return;
    }
    Runtime::Instance().Destroy(*object, delaySeconds);
}

std::vector<ObjectRegistry::Entry>& ObjectRegistry::Entries() {
    // Slot 0 is never handed out, so a zeroed Ref is never alive.
    static std::vector<Entry> entries(1);
    return entries;
}

std::vector<std::uint32_t>& ObjectRegistry::FreeSlots() {
    static std::vector<std::uint32_t> freeSlots;
    return freeSlots;
}

Object* ObjectRegistry::Register(std::unique_ptr<Object> object) {
    static std::int32_t nextInstanceId = 0;
    auto& entries = Entries();
    auto& freeSlots = FreeSlots();
    std::uint32_t slot = 0;
    if (!freeSlots.empty()) {
        slot = freeSlots.back();
        freeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(entries.size());
        entries.emplace_back();
    }
    Object* raw = object.get();
    raw->_slot = slot;
    raw->_generation = entries[slot].generation;
    // Negative ids, as a game engine gives to objects created at run time.
    raw->_instanceId = --nextInstanceId;
    entries[slot].object = std::move(object);
    return raw;
}

void ObjectRegistry::Release(Object* object) {
    if (!object || !IsAlive(object->_slot, object->_generation)) {
        return;
    }
    auto& entry = Entries()[object->_slot];
    // Slot 5 at generation 1 moves to 2 here; the next object in slot 5 takes 2, so a Ref holding
    // (5, 1) stays absent.
    entry.generation++;
    auto owned = std::move(entry.object);
    FreeSlots().push_back(object->_slot);
    // Deleted last, through a local: a destructor that registers another object could grow the
    // table and invalidate `entry`.
    owned.reset();
}

bool ObjectRegistry::IsAlive(std::uint32_t slot, std::uint32_t generation) {
    const auto& entries = Entries();
    return slot != 0 && slot < entries.size() && entries[slot].generation == generation && entries[slot].object;
}

// Slot 0 is in the table but never used, hence the minus one: 10 entries with 3 free slots mean 6
// alive.
std::size_t ObjectRegistry::AliveCount() { return Entries().size() - 1 - FreeSlots().size(); }

} // namespace Engine
