#pragma once
// Image: a sprite stretched over the element's rectangle. With no sprite set it is a plain
// rectangle in its colour (panels, dimmers and click blockers rely on that); a sprite that was
// set but has been destroyed draws nothing. Filled images show fillAmount of the sprite.
#include "engine/Assets/EnumNames.h"
#include "engine/Objects/Ref.h"
#include "engine/Rendering/Sprite.h"
#include "engine/UI/Graphic.h"

#include <array>
#include <vector>

namespace Engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
constexpr std::array<EnumName<ImageType>, 4> DescribeEnum(ImageType) {
    return {{{"Simple", ImageType::Simple},
             {"Sliced", ImageType::Sliced},
             {"Tiled", ImageType::Tiled},
             {"Filled", ImageType::Filled}}};
}
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
constexpr std::array<EnumName<FillMethod>, 5> DescribeEnum(FillMethod) {
    return {{{"Horizontal", FillMethod::Horizontal},
             {"Vertical", FillMethod::Vertical},
             {"Radial90", FillMethod::Radial90},
             {"Radial180", FillMethod::Radial180},
             {"Radial360", FillMethod::Radial360}}};
}

struct FieldInfo;
template <typename T> class PropertyList;
template <typename T> const std::vector<FieldInfo>& FieldsOf();

class Image : public Graphic {
  public:
    Ref<Sprite> sprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite) { _sprite = sprite; }
    ImageType type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    /// 0..1; values outside are clamped.
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    bool fillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
    /// Where filling starts: for Horizontal 0 = left, 1 = right; for Vertical 0 = bottom, 1 = top;
    /// for the radial methods 0..3 = bottom, left, top, right.
    int fillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    /// Keeps the sprite's proportions inside the rectangle, placed by the pivot.
    bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }

    /// Sizes the element to the sprite's pixel size (nothing without a live sprite).
    void SetNativeSize();

    /// Authored: the graphic's fields, sprite (an asset path; none draws a plain rectangle),
    /// type, fillMethod, fillAmount (clamped to [0, 1]), fillClockwise, fillOrigin, preserveAspect.
    static void Describe(PropertyList<Image>& fields);

  private:
    Ref<Sprite> _sprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    float _fillAmount = 1.0f;
    bool _fillClockwise = true;
    int _fillOrigin = 0;
    bool _preserveAspect = false;
};

template <> const std::vector<FieldInfo>& FieldsOf<Image>();

} // namespace Engine
