/*
 * Keeps one project-wide table of layer names and translates between names, numbers and bit masks.
 * Lookups and renames share that table, so a new name takes effect for later lookups, while masks
 * already computed keep their bits.
 */
#include "engine/Physics/LayerMask.h"

#include <array>

#include "engine/Platform/Log.h"

namespace Engine {

namespace {

std::array<std::string, LayerMask::kLayerCount>& Names() {
    // Filled once, on first use; layers not assigned here start with an empty name.
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> builtIn;
        builtIn[0] = "Default";
        builtIn[1] = "TransparentFX";
        builtIn[2] = "Ignore Raycast";
        builtIn[4] = "Water";
        builtIn[5] = "UI";
        return builtIn;
    }();
    return names;
}

bool IsBuiltIn(std::int32_t layer) { return layer == 0 || layer == 1 || layer == 2 || layer == 4 || layer == 5; }

} // namespace

std::int32_t LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this check an empty name would match the first
    // unnamed layer.
    if (name.empty()) {
        return -1;
    }
    const auto& names = Names();
    // If two layers share a name, the lower number wins.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

std::string LayerMask::LayerToName(std::int32_t layer) {
    if (layer < 0 || layer >= kLayerCount) {
        return {};
    }
    return Names()[static_cast<std::size_t>(layer)];
}

std::int32_t LayerMask::GetMask(std::span<const std::string_view> names) {
    std::int32_t mask = 0;
    for (std::string_view name : names) {
        // An unknown name yields -1, for which Bit returns 0. "Default" and "Water" give 1 | 16 =
        // 17.
        mask |= Bit(NameToLayer(name));
    }
    return mask;
}

void LayerMask::SetLayerName(std::int32_t layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount || IsBuiltIn(layer)) {
        Log::Warning("Layer " + std::to_string(layer) + " cannot be named '" + name +
                     "': only layers 3 and 6..31 take user names.");
        return;
    }
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

} // namespace Engine
