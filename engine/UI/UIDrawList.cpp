/*
 * Turns the live canvases into batches of draw items. Build first updates the layout and collects
 * the control tints, then opens a batch for each active root canvas and lets a Walker descend from
 * it. Visit carries the inherited matrix, alpha, clip and raycast state down by value, and Emit
 * turns each enabled graphic into an item of the current batch. Overlay later sorts the overlay
 * batches and joins their items, and Contains hit-tests a single item.
 */
#include "engine/UI/UIDrawList.h"

#include "engine/Math/Mathf.h"
#include "engine/Math/Matrix4x4.h"
#include "engine/Objects/GameObject.h"
#include "engine/Rendering/Font.h"
#include "engine/Rendering/SortingLayer.h"
#include "engine/Rendering/SpriteAsset.h"
#include "engine/Runtime/Runtime.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/CanvasUpdateSystem.h"
#include "engine/UI/GraphicRaycaster.h"
#include "engine/UI/RectLayout.h"
#include "engine/UI/RectMask2D.h"
#include "engine/UI/Selectable.h"
#include "engine/UI/Text.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace Engine {

namespace {

// Positive when p lies to the left of the line from a to b, negative to the right, zero on it.
// With a (0,0), b (0,10) and p (5,5) the result is -50.
float Cross(Vector2 a, Vector2 b, Vector2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

Rect Bounding(const std::array<Vector2, 4>& corners) {
    // Starting from a corner instead of zero keeps the origin out of the box when the quad lies
    // far from it.
    Vector2 low = corners[0];
    Vector2 high = corners[0];
    for (const Vector2& corner : corners) {
        low = Vector2::Min(low, corner);
        high = Vector2::Max(high, corner);
    }
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

Rect Intersect(Rect a, Rect b) {
    const float xMin = Mathf::Max(a.xMin(), b.xMin());
    const float yMin = Mathf::Max(a.yMin(), b.yMin());
    // The upper edge never drops below the lower one, so rectangles that miss each other give zero
    // size, not a negative one: 0..10 and 20..30 give 20..20.
    const float xMax = Mathf::Max(xMin, Mathf::Min(a.xMax(), b.xMax()));
    const float yMax = Mathf::Max(yMin, Mathf::Min(a.yMax(), b.yMax()));
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// Checks only the component's own flag; Visit has already rejected inactive objects. A disabled
// component counts as absent.
template <typename T> T* FirstEnabled(const GameObject& object) {
    for (T* component : object.GetComponents<T>()) {
        if (component->enabled()) {
            return component;
        }
    }
    return nullptr;
}

// The sprite's proportions inside `rect`, placed by the pivot.
Rect PreserveAspect(Rect rect, Vector2 spriteSize, Vector2 pivot) {
    // Without a positive size there is no ratio to keep, and the divisions below could divide by
    // zero.
    if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) {
        return rect;
    }
    const float spriteRatio = spriteSize.x / spriteSize.y;
    // The sprite is relatively wider, so the width stays and the height shrinks. A 200x100 sprite
    // in a 100x100 rectangle gets height 50, and pivot.y 0.5 moves it up by 25.
    if (spriteRatio > rect.width / rect.height) {
        const float height = rect.width / spriteRatio;
        rect.y += (rect.height - height) * pivot.y;
        rect.height = height;
    } else {
        const float width = rect.height * spriteRatio;
        rect.x += (rect.width - width) * pivot.x;
        rect.width = width;
    }
    return rect;
}

// What a node hands to its children. It is passed by value, so a change made in one subtree never
// reaches the siblings.
struct Inherited {
    Matrix4x4 matrix;
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool raycaster = false;
    bool clipped = false;
    // Has meaning only while clipped is true.
    Rect clip;
    // An index, not a pointer, because adding a nested batch can reallocate the vector.
    std::size_t batch = 0;
};

// Walks one root canvas and appends to the batch list shared by all roots. It holds references, so
// the list, the canvas and the tints must outlive it.
class Walker {
  public:
    Walker(std::vector<CanvasBatch>& batches, const Canvas& root,
           const std::unordered_map<const Graphic*, Color>& tints)
        : _batches(batches), _root(root), _tints(tints) {}

    void Visit(Transform& node, Rect parentRect, Inherited state, bool isRoot);

  private:
    std::array<Vector2, 4> ToScreen(const Matrix4x4& matrix, Rect rect) const;
    void Emit(Graphic& graphic, const Inherited& state, const Matrix4x4& matrix, Rect rect);

    std::vector<CanvasBatch>& _batches;
    const Canvas& _root;
    const std::unordered_map<const Graphic*, Color>& _tints;
};

CanvasBatch MakeBatch(Canvas& canvas) {
    CanvasBatch batch;
    batch.canvas = &canvas;
    batch.overlay = !canvas.drawsInWorld();
    batch.sortingLayerID = canvas.sortingLayerID();
    batch.sortingOrder = canvas.sortingOrder();
    batch.position = canvas.transform().position();
    // Widened to 64 bits before the sign flips, so even the lowest 32-bit ID would not overflow;
    // an ID of -12 gives 12.
    batch.creationSequence = -static_cast<std::int64_t>(canvas.GetInstanceID());
    return batch;
}

// The corner order matters: Emit takes corners 0 and 3 as the bottom edge and 0 and 1 as the left
// edge, and Contains walks them as a loop.
std::array<Vector2, 4> Walker::ToScreen(const Matrix4x4& matrix, Rect rect) const {
    const Vector3 local[4] = {{rect.xMin(), rect.yMin(), 0.0f},
                              {rect.xMin(), rect.yMax(), 0.0f},
                              {rect.xMax(), rect.yMax(), 0.0f},
                              {rect.xMax(), rect.yMin(), 0.0f}};
    std::array<Vector2, 4> screen;
    for (std::size_t i = 0; i < 4; ++i) {
        screen[i] = _root.WorldToScreen(matrix.MultiplyPoint3x4(local[i]));
    }
    return screen;
}

// The node's own canvas, group and mask are applied to the state before its graphics are emitted,
// so they affect those graphics as well as the children.
void Walker::Visit(Transform& node, Rect parentRect, Inherited state, bool isRoot) {
    GameObject& object = node.gameObject();
    if (!object.activeInHierarchy()) {
        return;
    }
    Rect rect;
    if (isRoot) {
        rect = _root.rootRect();
        state.matrix = _root.rootMatrix();
    } else {
        if (const auto* element = dynamic_cast<const RectTransform*>(&node)) {
            // Gives only the rectangle around the element's own origin; its position comes from
            // the local transform below, which is why the layout must be updated first.
            rect = RectLayout::ComputeRect(parentRect, element->anchorMin(), element->anchorMax(), element->pivot(),
                                           element->sizeDelta());
        }
        state.matrix = state.matrix * Matrix4x4::TRS(node.localPosition(), node.localRotation(), node.localScale());
    }
    if (Canvas* canvas = FirstEnabled<Canvas>(object)) {
        // The root already has its batch from Build. A nested canvas that does not override
        // sorting keeps adding to the batch it was reached in.
        if (!isRoot && canvas->overrideSorting()) {
            _batches.push_back(MakeBatch(*canvas));
            state.batch = _batches.size() - 1;
        }
        // Each canvas decides afresh: a nested one without an enabled raycaster turns hits off
        // below it, even if the root has one.
        state.raycaster = FirstEnabled<GraphicRaycaster>(object) != nullptr;
    }
    if (const CanvasGroup* group = FirstEnabled<CanvasGroup>(object)) {
        // Under a parent alpha of 0.5, a group of 0.5 gives 0.25, or 0.5 if it ignores its
        // parents.
        state.alpha = group->ignoreParentGroups() ? group->alpha() : state.alpha * group->alpha();
        state.blocksRaycasts = group->blocksRaycasts() && (group->ignoreParentGroups() || state.blocksRaycasts);
    }
    if (FirstEnabled<RectMask2D>(object)) {
        // The clip is the upright box around the mask, so a 100x100 pixel mask turned by 45
        // degrees clips to about 141x141.
        const Rect area = Bounding(ToScreen(state.matrix, rect));
        state.clip = state.clipped ? Intersect(state.clip, area) : area;
        state.clipped = true;
    }
    // Emitted before the children are visited, so the children draw on top.
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->enabled()) {
            Emit(*graphic, state, state.matrix, rect);
        }
    }
    for (std::size_t i = 0; i < node.childCount(); ++i) {
        Visit(*node.GetChild(i), rect, state, false);
    }
}

void Walker::Emit(Graphic& graphic, const Inherited& state, const Matrix4x4& matrix, Rect rect) {
    UIDrawItem item;
    item.graphic = &graphic;
    // The canvas that owns the batch, which need not be the nearest canvas above the graphic.
    item.canvas = _batches[state.batch].canvas;
    item.screenCorners = ToScreen(matrix, rect);
    item.drawCorners = item.screenCorners;
    item.worldCorners = {matrix.MultiplyPoint3x4({rect.xMin(), rect.yMin(), 0.0f}),
                         matrix.MultiplyPoint3x4({rect.xMin(), rect.yMax(), 0.0f}),
                         matrix.MultiplyPoint3x4({rect.xMax(), rect.yMax(), 0.0f}),
                         matrix.MultiplyPoint3x4({rect.xMax(), rect.yMin(), 0.0f})};
    item.screenRect = Bounding(item.screenCorners);
    // The direction of the bottom edge gives the turn: an edge of (0,10) yields 90 degrees.
    const Vector2 bottom = item.screenCorners[3] - item.screenCorners[0];
    item.screenRotation = std::atan2(bottom.y, bottom.x) * Mathf::Rad2Deg;
    // A zero height keeps the default scale of 1. Otherwise 50 units covering 100 pixels give 2,
    // and a font size of 36 becomes 72 pixels.
    if (rect.height > 0.0f) {
        item.pixelScale = Vector2::Distance(item.screenCorners[0], item.screenCorners[1]) / rect.height;
    }
    Color color = graphic.color();
    if (const auto tint = _tints.find(&graphic); tint != _tints.end()) {
        color = color * tint->second;
    }
    color.a *= state.alpha;
    item.color = color;
    item.clipped = state.clipped;
    item.clipRect = state.clip;
    item.raycastTarget = graphic.raycastTarget() && state.blocksRaycasts && state.raycaster;

    if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
        const Sprite* sprite = image->sprite().TryGet();
        // Three cases: a live sprite is drawn, a reference that is set but no longer resolves
        // draws nothing, and one never set gives a plain rectangle.
        item.kind = sprite ? UIDrawKind::Sprite : (image->sprite().IsSet() ? UIDrawKind::None : UIDrawKind::SolidRect);
        item.sprite = sprite;
        item.imageType = image->type();
        item.fillMethod = image->fillMethod();
        item.fillAmount = image->fillAmount();
        item.fillOrigin = image->fillOrigin();
        item.fillClockwise = image->fillClockwise();
        if (sprite && image->preserveAspect()) {
            const auto* element = graphic.rectTransform();
            const Vector2 pivot = element ? element->pivot() : Vector2(0.5f, 0.5f);
            // Only the drawn area shrinks; screenCorners keep the full rectangle, so hits count in
            // the empty margins too.
            item.drawCorners = ToScreen(matrix, PreserveAspect(rect, sprite->pixelSize(), pivot));
        }
    } else if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
        item.kind = UIDrawKind::Text;
        // Points into the component, so the item is usable only while the Text lives, and a later
        // SetText changes what it shows.
        item.runs = &text->runs();
        item.fontSize = text->fontSize() * item.pixelScale;
        item.alignment = text->alignment();
        item.bold = text->fontStyle() == FontStyle::Bold || text->fontStyle() == FontStyle::BoldAndItalic;
        item.italic = text->fontStyle() == FontStyle::Italic || text->fontStyle() == FontStyle::BoldAndItalic;
        item.wordWrap = text->wordWrap();
        item.font = text->font().TryGet();
        item.spriteAsset = text->spriteAsset().TryGet();
    }
    _batches[state.batch].items.push_back(item);
}

std::unordered_map<const Graphic*, Color> StateTints() {
    std::unordered_map<const Graphic*, Color> tints;
    for (const Selectable* control : Runtime::Instance().FindObjectsOfType<Selectable>()) {
        if (!control->isActiveAndEnabled()) {
            continue;
        }
        if (const Graphic* target = control->targetGraphic().TryGet()) {
            // If several active controls share a target, the last one visited decides the tint.
            tints[target] = control->currentTint();
        }
    }
    return tints;
}

} // namespace

bool UIDrawItem::Contains(Vector2 point) const {
    if (clipped && !(point.x >= clipRect.xMin() && point.x <= clipRect.xMax() && point.y >= clipRect.yMin() &&
                     point.y <= clipRect.yMax())) {
        return false;
    }
    // Inside means that no two edges disagree in sign. This accepts either winding, so mirrored
    // elements work, and a zero puts the point on an edge, which counts as inside.
    bool anyPositive = false;
    bool anyNegative = false;
    for (std::size_t i = 0; i < 4; ++i) {
        const float side = Cross(screenCorners[i], screenCorners[(i + 1) % 4], point);
        anyPositive = anyPositive || side > 0.0f;
        anyNegative = anyNegative || side < 0.0f;
    }
    // The size test is needed for collapsed quads: with all corners equal every side is zero, and
    // any point would pass.
    return !(anyPositive && anyNegative) && screenRect.width > 0.0f && screenRect.height > 0.0f;
}

std::vector<CanvasBatch> UIDrawList::Build() {
    Runtime& runtime = Runtime::Instance();
    // Must come before the walk, which reads the positions and root matrices this brings up to
    // date.
    runtime.System<CanvasUpdateSystem>().UpdateAll();
    const auto tints = StateTints();
    std::vector<CanvasBatch> batches;
    for (Canvas* canvas : runtime.FindObjectsOfType<Canvas>()) {
        // Nested canvases are reached through the walk of their root; starting from them here
        // would emit their graphics twice.
        if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) {
            continue;
        }
        batches.push_back(MakeBatch(*canvas));
        Inherited state;
        state.batch = batches.size() - 1;
        // The empty parent rectangle is never used, since Visit takes the root's rectangle from
        // the canvas.
        Walker(batches, *canvas, tints).Visit(canvas->transform(), Rect(), state, true);
    }
    return batches;
}

std::vector<UIDrawItem> UIDrawList::Overlay(const std::vector<CanvasBatch>& batches) {
    std::vector<const CanvasBatch*> overlay;
    for (const CanvasBatch& batch : batches) {
        if (batch.overlay) {
            overlay.push_back(&batch);
        }
    }
    // Layers compare by their value, not their ID, and come before the order: order -5 on a higher
    // layer still draws after order 100 on a lower one. The stable sort keeps ties in Build order.
    std::stable_sort(overlay.begin(), overlay.end(), [](const CanvasBatch* a, const CanvasBatch* b) {
        const int layerA = SortingLayer::GetLayerValueFromID(a->sortingLayerID);
        const int layerB = SortingLayer::GetLayerValueFromID(b->sortingLayerID);
        return layerA != layerB ? layerA < layerB : a->sortingOrder < b->sortingOrder;
    });
    std::vector<UIDrawItem> items;
    for (const CanvasBatch* batch : overlay) {
        items.insert(items.end(), batch->items.begin(), batch->items.end());
    }
    return items;
}

} // namespace Engine
