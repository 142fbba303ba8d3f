/*
 * Keeps the fill amount in range and fits an image's rectangle to its sprite.
 */
#include "engine/UI/Image.h"

#include "engine/Math/Mathf.h"
#include "engine/UI/RectLayout.h"

namespace Engine {

void Image::SetFillAmount(float amount) {
    _fillAmount = Mathf::Clamp01(amount);
}

void Image::SetNativeSize() {
    const Sprite* sprite = _sprite.TryGet();
    RectTransform* rect = rectTransform();
    if (!sprite || !rect) {
        return;
    }
    // Equal anchors make sizeDelta the size itself, not an addition to the anchored span.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(sprite->pixelSize());
}

} // namespace Engine
