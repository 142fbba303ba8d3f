/*
 * Shakes the game camera when a main-point damage event arrives on the bus. Initialize stores the
 * camera and its resting position and subscribes; each event then goes through Shake, which limits
 * how often a shake may start and runs ShakeRoutine as a coroutine. Offsets are added to the
 * stored resting position, never to the current one, so they cannot add up and drift.
 */
#include "Features/CameraFeature/Services/Impl/CameraShakeService.h"

#include <utility>

#include "engine/Injection/ThrowIfNull.h"
#include "engine/Math/Random.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Transform.h"
#include "engine/Platform/Log.h"
#include "engine/Runtime/Runtime.h"
#include "engine/Time/Time.h"

namespace Features::CameraFeature::Services::Impl {

using DamagedEvent = Events::GlobalEvents::MainPointDamagedEvent;

void CameraShakeService::Construct(std::shared_ptr<Core::Services::Events::IEventBus> eventBus) {
    _eventBus = Engine::ThrowIfNull(std::move(eventBus), "eventBus");
}

void CameraShakeService::Describe(Engine::FieldList<CameraShakeService>& fields) {
    fields.Field("_gameSettings", &CameraShakeService::_gameSettings)
        .Field("_shakeIntensity", &CameraShakeService::_shakeIntensity)
        .Field("_shakeDuration", &CameraShakeService::_shakeDuration)
        .Field("_minTimeBetweenShakes", &CameraShakeService::_minTimeBetweenShakes)
        .Field("_intensityCurve", &CameraShakeService::_intensityCurve);
}

void CameraShakeService::Initialize() {
    const GameLevel::Data::GameSettings* settings = _gameSettings.TryGet();
    if (!settings) {
        Engine::Log::Warning("CameraShakeService: no game settings, camera shake stays off");
        return;
    }
    if (!settings->CameraSettings().EnableCameraShake()) {
        return;
    }
    _mainCamera = FindGameCamera();
    if (_mainCamera) {
        // Read once, here. Shakes and OnDestroy put the camera back to this spot, so a move made
        // by other code after this point is lost at the next shake.
        _originalPosition = _mainCamera->transform().localPosition();
    }
    // Subscribed even without a camera, as a camera found later is not looked for; a second
    // Initialize shares the first one's subscription (the bus ignores duplicates).
    if (_eventBus) {
        _mainPointDamaged =
            _eventBus->Subscribe<DamagedEvent>(Engine::Bind(this, &CameraShakeService::OnMainPointDamaged));
    }
}

void CameraShakeService::OnDestroy() {
    _mainPointDamaged.Reset();
    // Stopping the routine midway skips its own final reset, so the camera is put back here.
    StopCoroutine(_shakeCoroutine);
    if (Engine::Camera* camera = _mainCamera.TryGet()) {
        camera->transform().SetLocalPosition(_originalPosition);
    }
}

void CameraShakeService::OnMainPointDamaged(DamagedEvent&) { Shake(); }

void CameraShakeService::Shake() {
    if (!_mainCamera) {
        return;
    }
    const float now = Engine::Time::unscaledTime();
    // With a minimum gap of 0.5 s and a shake started at 10.0, damage at 10.3 is dropped and not
    // queued, while damage at 10.6 shakes again.
    if (now - _lastShakeTime < _minTimeBetweenShakes) {
        return;
    }
    _lastShakeTime = now;
    // A shake may outlast the minimum gap. The running one is ended first, otherwise two routines
    // would write the same camera position in turn.
    StopCoroutine(_shakeCoroutine);
    _shakeCoroutine = StartCoroutine(ShakeRoutine());
}

Engine::Routine CameraShakeService::ShakeRoutine() {
    const float intensity = _shakeIntensity;
    const float duration = _shakeDuration;
    float elapsed = 0.0f;
    while (elapsed < duration) {
        Engine::Camera* camera = _mainCamera.TryGet();
        if (!camera) {
            co_return;
        }
        // The curve is read at the elapsed share of the duration: 0.1 s into 0.4 s reads it at
        // 0.25. A duration of 0 never enters the loop, so there is no division by zero.
        const float strength = intensity * _intensityCurve.Evaluate(elapsed / duration);
        const Engine::Vector3 offset = Engine::Random::insideUnitSphere();
        // The z offset stays 0, so the camera moves sideways and up or down but keeps its local
        // depth.
        camera->transform().SetLocalPosition(
            _originalPosition + Engine::Vector3(strength * offset.x, strength * offset.y, 0.0f));
        elapsed += Engine::Time::unscaledDeltaTime();
        co_await Engine::WaitForNextFrame{};
    }
    // Resolved again because the camera may have gone during the last wait.
    if (Engine::Camera* camera = _mainCamera.TryGet()) {
        camera->transform().SetLocalPosition(_originalPosition);
    }
    _shakeCoroutine = {};
}

Engine::Camera* CameraShakeService::FindGameCamera() {
    if (Engine::Camera* main = Engine::Camera::main()) {
        return main;
    }
    return Engine::FindObjectOfType<Engine::Camera>();
}

} // namespace Features::CameraFeature::Services::Impl
