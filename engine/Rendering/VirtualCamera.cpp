/*
 * Picks one enabled virtual camera, moves it by its follow and look-at targets, then copies the
 * resulting pose to the main camera. UpdateLive is the entry point: live chooses by priority and
 * by the sequence number taken in OnEnable, and Drive does the moving.
 */
#include "engine/Rendering/VirtualCamera.h"

#include "engine/Math/Quaternion.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/RenderSystem.h"
#include "engine/Runtime/Runtime.h"

#include <cmath>

namespace Engine {

void VirtualCamera::Awake() {
    Runtime::Instance().System<RenderSystem>();
}

void VirtualCamera::OnEnable() {
    _enableSequence = Runtime::Instance().System<RenderSystem>().NextEnableSequence();
}

VirtualCamera* VirtualCamera::live() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* candidate : Runtime::Instance().FindObjectsOfType<VirtualCamera>()) {
        if (!candidate->isActiveAndEnabled()) {
            continue;
        }
        // The sequence is compared on equal priority, so re-enabling a camera puts it ahead of its
        // equals.
        if (!best || candidate->_priority > best->_priority ||
            (candidate->_priority == best->_priority && candidate->_enableSequence > best->_enableSequence)) {
            best = candidate;
        }
    }
    return best;
}

void VirtualCamera::UpdateLive(float deltaSeconds) {
    if (VirtualCamera* camera = live()) {
        camera->Drive(deltaSeconds);
    }
}

void VirtualCamera::Drive(float deltaSeconds) {
    Transform& self = transform();
    if (const Transform* follow = _follow.TryGet()) {
        const Vector3 desired = follow->position() + _followOffset;
        // Exponential easing depends on elapsed time, not on frame count: damping 0.5 and a delta
        // of 0.5 close about 63% of the gap.
        const float blend = _followDamping > 0.0f ? 1.0f - std::exp(-deltaSeconds / _followDamping) : 1.0f;
        self.SetPosition(Vector3::LerpUnclamped(self.position(), desired, blend));
    }
    if (const Transform* target = _lookAt.TryGet()) {
        // Measured after the follow step, so the camera aims from its new position.
        const Vector3 toward = target->position() - self.position();
        // A zero vector has no direction to look along, so the old rotation stays.
        if (toward.sqrMagnitude() > 0.0f) {
            self.SetRotation(Quaternion::LookRotation(toward));
        }
    }
    Camera* camera = Camera::main();
    if (!camera || &camera->transform() == &self) {
        return;
    }
    camera->transform().SetPosition(self.position());
    camera->transform().SetRotation(self.rotation());
    if (_overrideLens) {
        camera->SetFieldOfView(_lens.fieldOfView);
        camera->SetOrthographicSize(_lens.orthographicSize);
        camera->SetNearClipPlane(_lens.nearClipPlane);
        camera->SetFarClipPlane(_lens.farClipPlane);
    }
}

} // namespace Engine
