#pragma once
#include <string>

#include "engine/Assets/FieldList.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Ref.h"
#include "engine/Objects/Transform.h"
#include "engine/Rendering/VirtualCamera.h"

namespace Core::Components::Cameras {

/// Names the virtual camera on the same object and sets its follow and look-at targets.
class CustomCameraBehabiour final : public Engine::Behaviour {
  public:
    bool LookAtPlayer() const { return _lookAtPlayer; }
    const std::string& CameraId() const { return _cameraId; }
    /// The virtual camera on this object, looked up at each call; nullptr when there is none.
    Engine::VirtualCamera* Camera() const;

    /// Follows `targer` only when `needFollow`; always looks at it. Nothing without a camera.
    void SetCameraTarget(Engine::Ref<Engine::Transform> targer, bool needFollow);
    /// Clears both targets.
    void ResetCameraTarget() { SetCameraTarget(nullptr, false); }

    static void Describe(Engine::FieldList<CustomCameraBehabiour>& fields) {
        fields.Field("_cameraId", &CustomCameraBehabiour::_cameraId)
            .Field("_lookAtPlayer", &CustomCameraBehabiour::_lookAtPlayer);
    }

  private:
    std::string _cameraId = "Camera";
    bool _lookAtPlayer = false;
};

} // namespace Core::Components::Cameras
