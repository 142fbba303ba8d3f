/*
 * Holds one flag behind a getter; Describe ties the private field to its content name, and the
 * flag stays true unless it is filled otherwise.
 */
#pragma once
#include "engine/Assets/FieldList.h"

namespace Features::GameLevel::Data {

/// The camera-shake switch.
class CameraSettings {
  public:
    bool EnableCameraShake() const { return _enableCameraShake; }

    static void Describe(Engine::FieldList<CameraSettings>& fields) {
        fields.Field("_enableCameraShake", &CameraSettings::_enableCameraShake);
    }

  private:
    bool _enableCameraShake = true;
};

} // namespace Features::GameLevel::Data
