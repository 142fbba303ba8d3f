#pragma once
// CanvasScaler: sets the scale factor of the screen-space canvas on its object. With
// ScaleWithScreenSize the canvas is laid out at referenceResolution and scaled to the screen:
// MatchWidthOrHeight blends (in log space) between matching the width (0) and the height (1);
// Expand scales so the whole reference fits, Shrink so it covers the screen.
#include "engine/Assets/EnumNames.h"
#include "engine/Math/Vector2.h"
#include "engine/Objects/Behaviour.h"

#include <array>

namespace Engine {

template <typename T> class FieldList;

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
constexpr std::array<EnumName<CanvasScaleMode>, 3> DescribeEnum(CanvasScaleMode) {
    return {{{"ConstantPixelSize", CanvasScaleMode::ConstantPixelSize},
             {"ScaleWithScreenSize", CanvasScaleMode::ScaleWithScreenSize},
             {"ConstantPhysicalSize", CanvasScaleMode::ConstantPhysicalSize}}};
}
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
constexpr std::array<EnumName<ScreenMatchMode>, 3> DescribeEnum(ScreenMatchMode) {
    return {{{"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
             {"Expand", ScreenMatchMode::Expand},
             {"Shrink", ScreenMatchMode::Shrink}}};
}

class CanvasScaler : public Behaviour {
  public:
    CanvasScaleMode uiScaleMode() const { return _mode; }
    void SetUiScaleMode(CanvasScaleMode mode) { _mode = mode; }
    /// The factor in ConstantPixelSize mode.
    float scaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor) { _scaleFactor = factor; }
    Vector2 referenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution) { _referenceResolution = resolution; }
    ScreenMatchMode screenMatchMode() const { return _matchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode) { _matchMode = mode; }
    /// 0 matches the width, 1 the height.
    float matchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match) { _match = match; }
    /// The dpi the layout was made for, in ConstantPhysicalSize mode.
    float defaultSpriteDPI() const { return _spriteDpi; }
    void SetDefaultSpriteDPI(float dpi) { _spriteDpi = dpi; }

    /// The factor for a screen of `screenSize` pixels at `dpi`; never 0 or negative.
    float ComputeScaleFactor(Vector2 screenSize, float dpi) const;

    /// Authored: uiScaleMode, scaleFactor, referenceResolution, screenMatchMode,
    /// matchWidthOrHeight, defaultSpriteDPI.
    static void Describe(FieldList<CanvasScaler>& fields);

  private:
    CanvasScaleMode _mode = CanvasScaleMode::ConstantPixelSize;
    float _scaleFactor = 1.0f;
    Vector2 _referenceResolution{800.0f, 600.0f};
    ScreenMatchMode _matchMode = ScreenMatchMode::MatchWidthOrHeight;
    float _match = 0.0f;
    float _spriteDpi = 96.0f;
};

} // namespace Engine
