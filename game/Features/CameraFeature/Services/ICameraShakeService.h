#pragma once

namespace Features::CameraFeature::Services {

/// Shakes the game camera when the main point takes damage.
class ICameraShakeService {
  public:
    virtual ~ICameraShakeService() = default;

    /// Finds the camera and starts listening for main-point damage, unless camera shake is
    /// switched off in the game settings. Called once when the game scene starts.
    virtual void Initialize() = 0;
};

} // namespace Features::CameraFeature::Services
