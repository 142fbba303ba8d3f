#pragma once
#include "engine/Objects/Transform.h"

namespace Core::Services::Utils::RenderOrderUtil {

/// With the depth offset: the root at the base order, each child one above its parent plus its
/// child index; without: every active renderer and sorting group at the same order.
void SetSortingOrderForAllRenderers(Engine::Transform& root, int baseSortingOrder, bool useDepthOffset);
/// Every renderer on the root and its active descendants, then every sorting group on them.
void SetSortingOrderForAllRenderers(Engine::Transform& root, int sortingOrder);
/// The root's renderer and sorting group at base + offset; the i-th child (inactive ones
/// included) recurses with offset + i + 1.
void SetSortingOrderWithDepth(Engine::Transform& root, int baseSortingOrder, int depthOffset);

} // namespace Core::Services::Utils::RenderOrderUtil
