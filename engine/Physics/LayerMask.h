#pragma once
// Layers 0..31 and masks of them. Layer names are project-wide: the built-in ones are fixed
// ("Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4, "UI" 5) and the others
// (3 and 6..31) are named by the game at start-up.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

struct LayerMask {
    std::int32_t value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(std::int32_t mask) : value(mask) {} // NOLINT(google-explicit-constructor)
    constexpr operator std::int32_t() const { return value; } // NOLINT(google-explicit-constructor)

    static constexpr std::int32_t kLayerCount = 32;

    /// The layer with this name, or -1 when no layer has it.
    static std::int32_t NameToLayer(std::string_view name);
    /// The name of a layer; empty for an unnamed layer or one outside 0..31.
    static std::string LayerToName(std::int32_t layer);
    /// The mask of the named layers; unknown names add nothing.
    static std::int32_t GetMask(std::span<const std::string_view> names);
    template <typename... Names>
    static std::int32_t GetMask(const Names&... names) {
        if constexpr (sizeof...(Names) == 0) {
            return 0;
        } else {
            const std::string_view list[] = {std::string_view(names)...};
            return GetMask(std::span<const std::string_view>(list, sizeof...(Names)));
        }
    }
    /// Names a user layer (3 or 6..31); an empty name clears it. Built-in layers and numbers
    /// outside 0..31 are refused with a warning.
    static void SetLayerName(std::int32_t layer, std::string name);
    /// The bit of a layer; 0 for a number outside 0..31.
    static constexpr std::int32_t Bit(std::int32_t layer) {
        return layer >= 0 && layer < kLayerCount ? static_cast<std::int32_t>(1u << static_cast<unsigned>(layer)) : 0;
    }
};

} // namespace Engine
