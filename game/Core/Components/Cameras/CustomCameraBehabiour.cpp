/*
 * Hands the virtual camera beside this component a target to look at and, on request, to follow.
 */
#include "Core/Components/Cameras/CustomCameraBehabiour.h"

#include "engine/Objects/GameObject.h"

namespace Core::Components::Cameras {

Engine::VirtualCamera* CustomCameraBehabiour::Camera() const { return GetComponent<Engine::VirtualCamera>(); }

void CustomCameraBehabiour::SetCameraTarget(Engine::Ref<Engine::Transform> targer, bool needFollow) {
    Engine::VirtualCamera* camera = Camera();
    if (!camera) {
        return;
    }
    // Passing an empty handle clears an earlier follow target instead of leaving it in place.
    camera->SetFollow(needFollow ? targer : Engine::Ref<Engine::Transform>());
    camera->SetLookAt(targer);
}

} // namespace Core::Components::Cameras
