#pragma once
// Camera shake on main-point damage. Initialize stores the game camera and its local position;
// each damage event then starts a shake unless one started less than `_minTimeBetweenShakes`
// ago. A shake moves the camera in its local X and Y by a random point of the unit ball scaled
// by `_shakeIntensity` and the intensity curve over the shake's normalised time, and puts it
// back on the stored position at the end. Everything counts unscaled time, so a shake plays
// out while the game is paused. A new shake replaces a running one without resetting first.
#include <memory>

#include "Core/Services/Events/IEventBus.h"
#include "Features/CameraFeature/Services/ICameraShakeService.h"
#include "Features/Events/GlobalEvents.h"
#include "Features/GameLevel/Data/GameSettings.h"
#include "engine/Assets/FieldList.h"
#include "engine/Injection/Injectable.h"
#include "engine/Math/AnimationCurve.h"
#include "engine/Math/Vector3.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Ref.h"
#include "engine/Rendering/Camera.h"
#include "engine/Routines/Routine.h"

namespace Features::CameraFeature::Services::Impl {

class CameraShakeService final : public Engine::Injectable<CameraShakeService, Engine::Behaviour>,
                                 public ICameraShakeService {
  public:
    void Construct(std::shared_ptr<Core::Services::Events::IEventBus> eventBus);

    void Initialize() override;

    void OnDestroy() override;

    void SetGameSettings(Engine::Ref<GameLevel::Data::GameSettings> gameSettings) { _gameSettings = gameSettings; }
    Engine::Ref<Engine::Camera> MainCamera() const { return _mainCamera; }
    Engine::Vector3 OriginalPosition() const { return _originalPosition; }
    bool IsShaking() const { return _shakeCoroutine.IsRunning(); }

    static void Describe(Engine::FieldList<CameraShakeService>& fields);

  private:
    void OnMainPointDamaged(Events::GlobalEvents::MainPointDamagedEvent& eventData);
    void Shake();
    Engine::Routine ShakeRoutine();
    static Engine::Camera* FindGameCamera();

    Engine::Ref<GameLevel::Data::GameSettings> _gameSettings;
    float _shakeIntensity = 10.0f;
    float _shakeDuration = 0.3f;
    float _minTimeBetweenShakes = 0.9f;
    Engine::AnimationCurve _intensityCurve = Engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);
    Engine::Ref<Engine::Camera> _mainCamera;
    Engine::Vector3 _originalPosition;
    float _lastShakeTime = 0.0f;
    Engine::Coroutine _shakeCoroutine;
    std::shared_ptr<Core::Services::Events::IEventBus> _eventBus;
    Core::Services::Events::Subscription _mainPointDamaged;
};

} // namespace Features::CameraFeature::Services::Impl
