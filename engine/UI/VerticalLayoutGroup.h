/*
 * Picks the vertical direction of the shared layout base by passing true to its constructor; the
 * arranging itself is inherited.
 */
#pragma once
#include "engine/UI/HorizontalOrVerticalLayoutGroup.h"

namespace Engine {

/// Children top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    static void Describe(FieldList<VerticalLayoutGroup>& fields);
};

} // namespace Engine
