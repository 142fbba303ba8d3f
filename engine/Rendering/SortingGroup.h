#pragma once
// SortingGroup: the renderers below it sort as one unit at the group's layer and order; inside
// the unit they sort among themselves as usual. Nested groups nest the same way.
#include "engine/Objects/Behaviour.h"

#include <string>
#include <vector>

namespace Engine {

struct FieldInfo;
template <typename T> class PropertyList;
template <typename T> const std::vector<FieldInfo>& FieldsOf();

class SortingGroup : public Behaviour {
  public:
    int sortingLayerID() const { return _sortingLayerId; }
    void SetSortingLayerID(int id) { _sortingLayerId = id; }
    std::string sortingLayerName() const;
    /// An unknown name logs a warning naming the object and leaves the layer unchanged.
    void SetSortingLayerName(const std::string& name);
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// Authored: sortingLayerName, sortingOrder.
    static void Describe(PropertyList<SortingGroup>& fields);

  private:
    int _sortingLayerId = 0;
    int _sortingOrder = 0;
};

template <> const std::vector<FieldInfo>& FieldsOf<SortingGroup>();

} // namespace Engine
