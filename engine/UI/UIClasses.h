#pragma once
namespace Engine {

/// Registers the UI components (Canvas, CanvasScaler, GraphicRaycaster, CanvasGroup, Image,
/// Text, Button, Slider, HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup,
/// LayoutElement, RectMask2D) with ClassRegistry. Idempotent.
void RegisterUIClasses();

} // namespace Engine
