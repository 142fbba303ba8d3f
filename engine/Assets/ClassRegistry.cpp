/*
 * Holds the process-wide table of content classes, indexed by name and by C++ type. Add is the
 * only writer: it keeps the two indexes one-to-one, and both point into the deque that owns the
 * entries. Lookups return null for an unknown class, while NameOf falls back to the C++ name.
 */
#include "engine/Assets/ClassRegistry.h"

#include "engine/Injection/TypeName.h"
#include "engine/Platform/Errors.h"

namespace Engine {

ClassRegistry::State& ClassRegistry::Classes() {
    static State state;
    return state;
}

const ClassInfo& ClassRegistry::Add(ClassInfo info) {
    State& state = Classes();
    const auto named = state.byName.find(info._name);
    const auto typed = state.byType.find(info._type);
    // Both lookups must lead to the same entry; a match on just one of them is a conflict and
    // throws below, before anything is stored.
    if (named != state.byName.end() && typed != state.byType.end() && named->second == typed->second) {
        return *named->second;
    }
    if (named != state.byName.end()) {
        throw InvalidOperationError("The content class name '" + info._name + "' is taken by " +
                                    ReadableTypeName(named->second->type()) + ".");
    }
    if (typed != state.byType.end()) {
        throw InvalidOperationError(ReadableTypeName(info._type) + " is already registered as '" +
                                    typed->second->name() + "'.");
    }
    // push_back on a deque leaves references to existing elements valid, so the pointers in both
    // maps survive later registrations.
    state.classes.push_back(std::move(info));
    const ClassInfo& added = state.classes.back();
    state.byName.emplace(added.name(), &added);
    state.byType.emplace(added.type(), &added);
    return added;
}

std::vector<std::string> ClassRegistry::Names() {
    std::vector<std::string> names;
    // Walks the deque because the unordered maps would lose the registration order.
    for (const ClassInfo& info : Classes().classes) {
        names.push_back(info.name());
    }
    return names;
}

const ClassInfo* ClassRegistry::Find(const std::string& name) {
    const State& state = Classes();
    const auto it = state.byName.find(name);
    return it == state.byName.end() ? nullptr : it->second;
}

const ClassInfo* ClassRegistry::Find(std::type_index type) {
    const State& state = Classes();
    const auto it = state.byType.find(type);
    return it == state.byType.end() ? nullptr : it->second;
}

const ClassInfo* ClassRegistry::FindFor(const Object& object) {
    // Matches the dynamic type exactly: an unregistered subclass of a registered class gives null.
    return Find(std::type_index(typeid(object)));
}

std::string ClassRegistry::NameOf(const std::type_info& type) {
    const ClassInfo* info = Find(std::type_index(type));
    return info ? info->name() : ReadableTypeName(type);
}

} // namespace Engine
