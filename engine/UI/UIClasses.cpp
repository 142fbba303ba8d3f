/*
 * Ties the names used in authored data to members of the UI classes, and registers the components
 * by class name. Each Describe adds entries to a list: Field takes a member pointer and so
 * bypasses the setters, while Property takes a getter and a setter. Classes described through a
 * PropertyList also get a FieldsOf specialization that forwards to PropertyFieldsOf. Inherit
 * brings in a base class's entries, so shared fields are listed once, in the base.
 */
#include "engine/UI/UIClasses.h"

#include "engine/Assets/ClassRegistry.h"
#include "engine/Rendering/RenderingClasses.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/GraphicRaycaster.h"
#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/RectMask2D.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace Engine {

// --- canvases ------------------------------------------------------------------------------------

template <> const std::vector<FieldInfo>& FieldsOf<Canvas>() {
    // Canvas has accessor-backed entries besides plain fields, so its lookup is routed to the
    // PropertyList form of Describe.
    return PropertyFieldsOf<Canvas>();
}

// The sorting layer is held as an ID but exchanged as a SortingLayerByName: the getter wraps the
// current ID and the setter takes layer.id back out. The plain Field entries write their members
// directly, so no Canvas setter runs for them.
void Canvas::Describe(PropertyList<Canvas>& fields) {
    fields.Field("renderMode", &Canvas::_renderMode)
        .Field("sortingOrder", &Canvas::_sortingOrder)
        .Property<SortingLayerByName>(
            "sortingLayerName", [](const Canvas& canvas) { return SortingLayerByName{canvas.sortingLayerID()}; },
            [](Canvas& canvas, SortingLayerByName layer) { canvas.SetSortingLayerID(layer.id); })
        .Field("overrideSorting", &Canvas::_overrideSorting)
        .Field("worldCamera", &Canvas::_worldCamera)
        .Field("planeDistance", &Canvas::_planeDistance)
        // The canvas's own factor, not the one a scaler gives it.
        .Property<float>(
            "scaleFactor", [](const Canvas& canvas) { return canvas._scaleFactor; }, &Canvas::SetScaleFactor);
}

// Authored names and members differ in places: uiScaleMode fills _mode and defaultSpriteDPI fills
// _spriteDpi. A member can be renamed freely, but changing a string cuts off data saved under the
// old name.
void CanvasScaler::Describe(FieldList<CanvasScaler>& fields) {
    fields.Field("uiScaleMode", &CanvasScaler::_mode)
        .Field("scaleFactor", &CanvasScaler::_scaleFactor)
        .Field("referenceResolution", &CanvasScaler::_referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::_matchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::_match)
        .Field("defaultSpriteDPI", &CanvasScaler::_spriteDpi);
}

template <> const std::vector<FieldInfo>& FieldsOf<CanvasGroup>() {
    return PropertyFieldsOf<CanvasGroup>();
}

// Alpha goes through SetAlpha, so an authored value is treated like one set from code; the three
// flags are written as they come.
void CanvasGroup::Describe(PropertyList<CanvasGroup>& fields) {
    fields.Property<float>("alpha", &CanvasGroup::alpha, &CanvasGroup::SetAlpha)
        .Field("interactable", &CanvasGroup::_interactable)
        .Field("blocksRaycasts", &CanvasGroup::_blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::_ignoreParentGroups);
}

// --- graphics ------------------------------------------------------------------------------------

void Graphic::Describe(FieldList<Graphic>& fields) {
    // Image and Text pull these two entries in through Inherit.
    fields.Field("color", &Graphic::_color).Field("raycastTarget", &Graphic::_raycastTarget);
}

template <> const std::vector<FieldInfo>& FieldsOf<Image>() {
    return PropertyFieldsOf<Image>();
}

// Only fillAmount goes through its setter; the other entries listed here are stored directly.
void Image::Describe(PropertyList<Image>& fields) {
    fields.Inherit<Graphic>()
        .Field("sprite", &Image::_sprite)
        .Field("type", &Image::_type)
        .Field("fillMethod", &Image::_fillMethod)
        .Property<float>("fillAmount", &Image::fillAmount, &Image::SetFillAmount)
        .Field("fillClockwise", &Image::_fillClockwise)
        .Field("fillOrigin", &Image::_fillOrigin)
        .Field("preserveAspect", &Image::_preserveAspect);
}

// Text.h declares this specialization because C++ requires the declaration before any use that
// would otherwise instantiate the primary template.
template <> const std::vector<FieldInfo>& FieldsOf<Text>() {
    return PropertyFieldsOf<Text>();
}

// Each of these three setters reparses from the members as they stand, so the runs end up right
// whatever order the values arrive in; setting all three parses the text three times. Binding
// _text directly would leave the old runs in place.
void Text::Describe(PropertyList<Text>& fields) {
    fields.Inherit<Graphic>()
        .Property<std::string>("text", &Text::text, &Text::SetText)
        .Property<float>("fontSize", &Text::fontSize, &Text::SetFontSize)
        .Property<bool>("richText", &Text::richText, &Text::SetRichText)
        .Field("fontStyle", &Text::_fontStyle)
        .Field("alignment", &Text::_alignment)
        .Field("font", &Text::_font)
        .Field("spriteAsset", &Text::_spriteAsset)
        .Field("wordWrap", &Text::_wordWrap)
        .Field("lineSpacing", &Text::_lineSpacing);
}

// --- controls ------------------------------------------------------------------------------------

void ColorBlock::Describe(FieldList<ColorBlock>& fields) {
    fields.Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier);
}

// The target graphic is the one that StateTints in UIDrawList.cpp multiplies by the control's
// current tint.
void Selectable::Describe(FieldList<Selectable>& fields) {
    fields.Field("interactable", &Selectable::_interactable)
        .Field("targetGraphic", &Selectable::_targetGraphic)
        .Field("colors", &Selectable::_colors)
        .Field("transition", &Selectable::_transition);
}

// A button adds no entry of its own to the selectable's.
void Button::Describe(FieldList<Button>& fields) {
    fields.Inherit<Selectable>();
}

// Bound to the members rather than the setters, so filling in the fields neither goes through Set
// nor raises onValueChanged. The fill and handle follow when OnEnable calls UpdateVisuals.
void Slider::Describe(FieldList<Slider>& fields) {
    fields.Inherit<Selectable>()
        .Field("minValue", &Slider::_minValue)
        .Field("maxValue", &Slider::_maxValue)
        .Field("wholeNumbers", &Slider::_wholeNumbers)
        .Field("value", &Slider::_value)
        .Field("direction", &Slider::_direction)
        .Field("fillRect", &Slider::_fillRect)
        .Field("handleRect", &Slider::_handleRect);
}

// --- layout --------------------------------------------------------------------------------------

void RectOffset::Describe(FieldList<RectOffset>& fields) {
    fields.Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
}

// The horizontal, vertical and grid groups all reach these two entries through Inherit.
void LayoutGroup::Describe(FieldList<LayoutGroup>& fields) {
    fields.Field("padding", &LayoutGroup::_padding).Field("childAlignment", &LayoutGroup::_childAlignment);
}

// Inherit brings two entries and six are added here, so a horizontal or vertical group offers
// eight in all.
void HorizontalOrVerticalLayoutGroup::Describe(FieldList<HorizontalOrVerticalLayoutGroup>& fields) {
    fields.Inherit<LayoutGroup>()
        .Field("spacing", &HorizontalOrVerticalLayoutGroup::_spacing)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::_controlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::_controlHeight)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::_expandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::_expandHeight)
        .Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::_reverse);
}

void HorizontalLayoutGroup::Describe(FieldList<HorizontalLayoutGroup>& fields) {
    fields.Inherit<HorizontalOrVerticalLayoutGroup>();
}

void VerticalLayoutGroup::Describe(FieldList<VerticalLayoutGroup>& fields) {
    fields.Inherit<HorizontalOrVerticalLayoutGroup>();
}

template <> const std::vector<FieldInfo>& FieldsOf<GridLayoutGroup>() {
    return PropertyFieldsOf<GridLayoutGroup>();
}

// constraintCount goes through SetConstraintCount, so whatever that setter enforces also holds for
// authored values.
void GridLayoutGroup::Describe(PropertyList<GridLayoutGroup>& fields) {
    fields.Inherit<LayoutGroup>()
        .Field("cellSize", &GridLayoutGroup::_cellSize)
        .Field("spacing", &GridLayoutGroup::_spacing)
        .Field("startCorner", &GridLayoutGroup::_startCorner)
        .Field("startAxis", &GridLayoutGroup::_startAxis)
        .Field("constraint", &GridLayoutGroup::_constraint)
        .Property<int>("constraintCount", &GridLayoutGroup::constraintCount, &GridLayoutGroup::SetConstraintCount);
}

// All seven entries are stored directly; none passes through a setter.
void LayoutElement::Describe(FieldList<LayoutElement>& fields) {
    fields.Field("ignoreLayout", &LayoutElement::_ignoreLayout)
        .Field("minWidth", &LayoutElement::_minWidth)
        .Field("minHeight", &LayoutElement::_minHeight)
        .Field("preferredWidth", &LayoutElement::_preferredWidth)
        .Field("preferredHeight", &LayoutElement::_preferredHeight)
        .Field("flexibleWidth", &LayoutElement::_flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::_flexibleHeight);
}

// --- registration --------------------------------------------------------------------------------

void RegisterUIClasses() {
    // The string is the name the class is looked up by, so it has to stay the same even if the C++
    // class is renamed. Graphic, Selectable, LayoutGroup and HorizontalOrVerticalLayoutGroup are
    // not registered; they only supply entries to the classes that inherit them.
    ClassRegistry::Register<Canvas>("Canvas");
    ClassRegistry::Register<CanvasScaler>("CanvasScaler");
    ClassRegistry::Register<GraphicRaycaster>("GraphicRaycaster");
    ClassRegistry::Register<CanvasGroup>("CanvasGroup");
    ClassRegistry::Register<Image>("Image");
    ClassRegistry::Register<Text>("Text");
    ClassRegistry::Register<Button>("Button");
    ClassRegistry::Register<Slider>("Slider");
    ClassRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    ClassRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    ClassRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
    ClassRegistry::Register<LayoutElement>("LayoutElement");
    ClassRegistry::Register<RectMask2D>("RectMask2D");
}

} // namespace Engine
