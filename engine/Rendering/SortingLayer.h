#pragma once
// Sorting layers: named bands of the drawing order, bottom to top. A renderer, sorting group
// or canvas names its layer by id; the layer's value (its position in the list) is what the
// render queue compares. The list is project configuration, not scene state, so it survives a
// runtime reset; "Default" (id 0) always exists.
#include <string>
#include <vector>

namespace Engine {

class SortingLayer {
  public:
    struct Layer {
        std::string name;
        int id = 0;
    };
    static constexpr int kDefaultId = 0;

    /// Replaces the list, bottom to top. Names already known keep their ids; "Default" is added
    /// at the bottom when missing. Empty and duplicate names are skipped.
    static void SetLayers(const std::vector<std::string>& bottomToTop);
    /// Back to the single "Default" layer.
    static void ResetToDefault();
    static std::vector<Layer> layers();

    /// The id of the named layer; -1 when there is no such layer.
    static int NameToID(const std::string& name);
    /// The layer's name; empty for an unknown id.
    static std::string IDToName(int id);
    static bool IsValid(int id);
    /// Position of the layer in the list (0 = bottom); an unknown id sorts as "Default".
    static int GetLayerValueFromID(int id);
    static int GetLayerValueFromName(const std::string& name);
};

} // namespace Engine
