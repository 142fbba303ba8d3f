#pragma once
#include "engine/Objects/RectTransform.h"

namespace Engine {

/// Immediate layout, for code that needs children placed before it goes on.
class LayoutRebuilder {
  public:
    /// Rebuilds every active layout group at or below `root` (parents before children), then
    /// brings the positions of the canvas up to date.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    /// Marks the layout groups at and directly above `rect` to rebuild in the next canvas update.
    static void MarkLayoutForRebuild(RectTransform& rect);
};

} // namespace Engine
