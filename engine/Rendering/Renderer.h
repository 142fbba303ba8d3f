#pragma once
// Renderer: the base of everything drawn in the world. The front end draws renderers in the
// order the RenderQueue gives; a renderer takes part while it is enabled on an active object
// and has something to draw (HasContent).
#include "engine/Math/Bounds.h"
#include "engine/Math/Color.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Ref.h"
#include "engine/Rendering/Material.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

struct FieldInfo;
template <typename T> class PropertyList;
template <typename T> const std::vector<FieldInfo>& FieldsOf();

class Renderer : public Behaviour {
  public:
    int sortingLayerID() const { return _sortingLayerId; }
    void SetSortingLayerID(int id) { _sortingLayerId = id; }
    std::string sortingLayerName() const;
    /// An unknown name logs a warning naming the object and leaves the layer unchanged.
    void SetSortingLayerName(const std::string& name);
    /// Greater values draw on top within a sorting layer.
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// The shared material (or this renderer's own copy once material() made one); may be absent.
    Ref<Material> sharedMaterial() const { return _instance ? _instance : _shared; }
    void SetSharedMaterial(Ref<Material> material);
    /// This renderer's own copy of its material, made on first use (from the shared one, or a
    /// new white one); changing it tints this renderer alone. Destroyed with the renderer.
    Material* material();
    /// The material's colour, white when there is none: every colour of this renderer is
    /// multiplied by it.
    Color materialColor() const;
    BlendMode blendMode() const;

    /// World-space box around what is drawn.
    virtual Bounds bounds() const;
    /// False when nothing would be drawn (no sprite, fewer than two points, no particles...).
    virtual bool HasContent() const { return true; }

    /// Creation order, for the last tie-break of the drawing order.
    std::int64_t creationSequence() const { return -static_cast<std::int64_t>(GetInstanceID()); }

    void OnDestroy() override;

    /// Authored: sortingLayerName, sortingOrder, material (an asset path).
    static void Describe(PropertyList<Renderer>& fields);

  protected:
    Renderer() = default;

  private:
    int _sortingLayerId = 0;
    int _sortingOrder = 0;
    Ref<Material> _shared;
    Ref<Material> _instance;
};

/// The layer is authored by name, through SetSortingLayerName's lookup.
template <> const std::vector<FieldInfo>& FieldsOf<Renderer>();

} // namespace Engine
