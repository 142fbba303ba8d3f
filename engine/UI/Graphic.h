#pragma once
// Graphic: the base of everything a canvas draws (images, texts). Drawn in hierarchy order
// within its canvas; hit by the pointer when raycastTarget is on, its nearest canvas has a
// GraphicRaycaster and no canvas group above it stops raycasts.
#include "engine/Math/Color.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/RectTransform.h"

namespace Engine {

class Canvas;
template <typename T> class FieldList;

class Graphic : public Behaviour {
  public:
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// Sets only the alpha of the colour.
    void SetAlpha(float alpha) { _color.a = alpha; }
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    /// The object's RectTransform, or nullptr when it has a plain Transform.
    RectTransform* rectTransform() const;
    /// The nearest enabled canvas at or above this graphic, or nullptr.
    Canvas* canvas() const;

    void Awake() override;

    /// Authored: color, raycastTarget.
    static void Describe(FieldList<Graphic>& fields);

  protected:
    Graphic() = default;

  private:
    Color _color = Color::white();
    bool _raycastTarget = true;
};

} // namespace Engine
