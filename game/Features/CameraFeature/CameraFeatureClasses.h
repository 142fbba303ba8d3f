#pragma once

namespace Features::CameraFeature {

/// Registers the camera-shake service component with the class registry. Safe to call more than once.
void RegisterCameraFeatureClasses();

} // namespace Features::CameraFeature
