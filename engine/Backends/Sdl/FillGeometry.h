#pragma once
// The part of a filled image that shows: horizontal and vertical fills keep a strip from their
// origin edge, radial fills a wedge swept from their origin around the centre (360), the middle
// of an edge (180) or a corner (90). The shown part is a union of convex regions of the unit
// square (u right, v up), and the image's triangles are cut to it, so any sprite or drawn shape
// can be filled.
#include <vector>

#include "engine/Backends/Sdl/ShapeGeometry.h"
#include "engine/UI/Image.h"

namespace Engine::Sdl {

struct FillSpec {
    FillMethod method = FillMethod::Horizontal;
    /// 0..1 (clamped).
    float amount = 1.0f;
    /// As Image::fillOrigin.
    int origin = 0;
    bool clockwise = true;
};

class FillGeometry {
  public:
    using Region = std::vector<Vector2>;

    /// Counter-clockwise convex regions whose union is the shown part; none when nothing shows.
    static std::vector<Region> Regions(const FillSpec& fill);
    /// The parts of the triangles inside the regions.
    static std::vector<UnitTriangle> Clip(const std::vector<UnitTriangle>& triangles,
                                          const std::vector<Region>& regions);
};

} // namespace Engine::Sdl
