/*
 * Translates a group's layer between name and id through SortingLayer; the group stores the id, so
 * the name is looked up anew on each call.
 */
#include "engine/Rendering/SortingGroup.h"

#include "engine/Objects/GameObject.h"
#include "engine/Platform/Log.h"
#include "engine/Rendering/SortingLayer.h"

namespace Engine {

std::string SortingGroup::sortingLayerName() const {
    return SortingLayer::IDToName(_sortingLayerId);
}

void SortingGroup::SetSortingLayerName(const std::string& name) {
    const int id = SortingLayer::NameToID(name);
    // The lookup yields -1 for an unknown name.
    if (id < 0) {
        Log::Warning("Unknown sorting layer '" + name + "' on '" + gameObject().name() + "'.");
        return;
    }
    _sortingLayerId = id;
}

} // namespace Engine
