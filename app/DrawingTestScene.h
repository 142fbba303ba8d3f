#pragma once
// A diagnostic scene built in code: one of each thing the window draws, at known places, so a
// test can look for each in the window's picture. The layout lives here for that test as well.
#include "engine/Math/Color.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"

namespace App {

struct DrawingTestLayout {
    // A perspective camera above the ground plane, looking down at the origin at a slant.
    static constexpr Engine::Vector3 kCameraPosition{0.0f, 10.0f, -6.0f};
    static constexpr Engine::Vector3 kCameraTarget{0.0f, 0.0f, 0.0f};
    static constexpr float kFieldOfView = 60.0f;
    static constexpr Engine::Color kBackground{0.08f, 0.08f, 0.1f, 1.0f};

    // Each lies on the ground (y = 0); sizes are world units.
    static constexpr Engine::Vector3 kSquareCentre{-1.5f, 0.0f, 1.5f};
    static constexpr float kSquareSize = 1.2f;
    static constexpr Engine::Vector3 kLineFrom{0.5f, 0.0f, 1.5f};
    static constexpr Engine::Vector3 kLineTo{2.5f, 0.0f, 1.5f};
    static constexpr float kLineWidth = 0.3f;
    static constexpr Engine::Vector3 kParticlesCentre{1.5f, 0.0f, -1.5f};
    static constexpr float kParticleSize = 0.8f;
    static constexpr Engine::Vector3 kTextCentre{-1.5f, 0.0f, -1.5f};
    static constexpr float kTextFontSize = 8.0f;

    // The button sits on a screen-space canvas, anchored to the bottom centre; pixels.
    static constexpr Engine::Vector2 kButtonCentreFromBottom{0.0f, 160.0f};
    static constexpr Engine::Vector2 kButtonSize{220.0f, 90.0f};

    static constexpr Engine::Color kSquareColor{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr Engine::Color kLineColor{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr Engine::Color kParticleColor{1.0f, 1.0f, 0.0f, 1.0f};
    static constexpr Engine::Color kTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Engine::Color kButtonColor{0.2f, 0.4f, 1.0f, 1.0f};
};

/// Builds the scene in the active scene; clicking the button logs "Button clicked".
void BuildDrawingTestScene();

} // namespace App
