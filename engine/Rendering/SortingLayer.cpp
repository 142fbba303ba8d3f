/*
 * Keeps the ordered layer list in one static registry and translates between a layer's name, its
 * id and its position. The id is the stable handle that survives reordering, while the position is
 * worked out from the current list on each query. SetLayers builds a new list against the old one
 * and then swaps it in; the lookups are linear scans.
 */
#include "engine/Rendering/SortingLayer.h"

#include <algorithm>

namespace Engine {

namespace {

struct Registry {
    std::vector<SortingLayer::Layer> layers{{"Default", SortingLayer::kDefaultId}};
    int nextId = 1;
};

Registry& State() {
    static Registry registry;
    return registry;
}

// The pointer refers into the vector passed in, so it holds until that vector changes.
const SortingLayer::Layer* FindByName(const std::vector<SortingLayer::Layer>& layers, const std::string& name) {
    auto it = std::find_if(layers.begin(), layers.end(), [&](const auto& layer) { return layer.name == name; });
    return it == layers.end() ? nullptr : &*it;
}

} // namespace

void SortingLayer::SetLayers(const std::vector<std::string>& bottomToTop) {
    Registry& state = State();
    std::vector<Layer> next;
    for (const std::string& name : bottomToTop) {
        if (name.empty() || FindByName(next, name)) {
            continue;
        }
        // Looks in the old list, which must stay intact until the swap below. With Default=0 and
        // A=1 stored and nextId 2, {"B", "A"} gives B=2 and A=1, then Default goes in front. A
        // name dropped by one call and brought back by a later one gets a new id.
        const Layer* known = FindByName(state.layers, name);
        next.push_back({name, known ? known->id : (name == "Default" ? kDefaultId : state.nextId++)});
    }
    if (!FindByName(next, "Default")) {
        next.insert(next.begin(), Layer{"Default", kDefaultId});
    }
    state.layers = std::move(next);
}

void SortingLayer::ResetToDefault() {
    // Restarts nextId too, so earlier ids may be issued again to other names.
    State() = Registry{};
}

std::vector<SortingLayer::Layer> SortingLayer::layers() {
    return State().layers;
}

int SortingLayer::NameToID(const std::string& name) {
    const Layer* layer = FindByName(State().layers, name);
    return layer ? layer->id : -1;
}

std::string SortingLayer::IDToName(int id) {
    for (const Layer& layer : State().layers) {
        if (layer.id == id) {
            return layer.name;
        }
    }
    return {};
}

bool SortingLayer::IsValid(int id) {
    // Works because SetLayers skips empty names, so an empty result means no match.
    return !IDToName(id).empty();
}

int SortingLayer::GetLayerValueFromID(int id) {
    const auto& layers = State().layers;
    int defaultValue = 0;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].id == id) {
            return static_cast<int>(i);
        }
        // Remembers where Default sits in case the scan finds no match: in the order Back,
        // Default, Front, an unknown id yields 1.
        if (layers[i].id == kDefaultId) {
            defaultValue = static_cast<int>(i);
        }
    }
    return defaultValue;
}

int SortingLayer::GetLayerValueFromName(const std::string& name) {
    return GetLayerValueFromID(NameToID(name));
}

} // namespace Engine
