/*
 * Runs the shared row-or-column layout with its vertical flag off, which makes x the main axis.
 */
#pragma once
#include "engine/UI/HorizontalOrVerticalLayoutGroup.h"

namespace Engine {

/// Children left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    static void Describe(FieldList<HorizontalLayoutGroup>& fields);
};

} // namespace Engine
