/*
 * Turns the start of a touch into a click on at most one tower. Construct takes the touch service,
 * Initialize picks the camera and subscribes, OnTouchBegan does the ray cast, and OnDestroy
 * unsubscribes. The _subscribed flag ties the two ends together.
 */
#include "Features/Towers/Services/Impl/GameSceneClickService.h"

#include "Features/Towers/Components/ATowerComponent.h"
#include "engine/Injection/ThrowIfNull.h"
#include "engine/Math/Vector3.h"
#include "engine/Objects/GameObject.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Runtime/Runtime.h"

#include <utility>

namespace Features::Towers::Services::Impl {

void GameSceneClickService::Construct(std::shared_ptr<ITouchListenerService> touchService) {
    _touchService = Engine::ThrowIfNull(std::move(touchService), "touchService");
    // The cast gives null for a service that is not an engine object; the reference then stays
    // unset and TouchServiceIsLive counts the service as live.
    _touchServiceObject = dynamic_cast<Engine::Object*>(_touchService.get());
}

void GameSceneClickService::Initialize() {
    Engine::Camera* camera = Engine::Camera::main();
    _camera = camera ? camera : Engine::FindObjectOfType<Engine::Camera>();
    // Without the _subscribed test a second call would add the handler again and report each tap
    // twice.
    if (_touchService && TouchServiceIsLive() && !_subscribed) {
        _touchService->AddTouchBegan(Engine::Bind(this, &GameSceneClickService::OnTouchBegan));
        _subscribed = true;
    }
}

void GameSceneClickService::OnTouchBegan(const Core::Services::Touch::TouchData& touchData) {
    const Engine::Camera* camera = _camera.TryGet();
    if (!camera) {
        return;
    }
    const Engine::Vector2 screen = touchData.ScreenPosition();
    const Engine::Ray ray = camera->ScreenPointToRay(Engine::Vector3(screen.x, screen.y, 0.0f));
    // Hits without a tower component do not block the tap. For hits on ground, tower A and tower B
    // in that order, the ground is skipped, A is reported and B is never looked at.
    for (const Engine::RaycastHit& hit : Engine::Physics::RaycastAll(ray)) {
        // Only the collider's own object counts, not a parent's tower component.
        const Engine::Ref<Components::ATowerComponent> tower =
            hit.collider ? hit.collider->gameObject().GetComponent<Components::ATowerComponent>() : nullptr;
        if (!tower) {
            continue;
        }
        tower->ReportClick();
        // Tested again because code run by ReportClick may have destroyed the tower.
        if (tower) {
            _towerClicked.Invoke(*tower);
        }
        // Ends the search even when the tower is gone, so the tap does not fall through to another
        // one.
        return;
    }
}

void GameSceneClickService::OnDestroy() {
    Unsubscribe();
}

bool GameSceneClickService::TouchServiceIsLive() const {
    // The shared pointer stays non-null after the engine object is destroyed, so it cannot answer
    // this; a reference that was set but no longer converts to true can.
    return !_touchServiceObject.IsSet() || static_cast<bool>(_touchServiceObject);
}

void GameSceneClickService::Unsubscribe() {
    if (_subscribed && _touchService && TouchServiceIsLive()) {
        // Binds the same object and method as Initialize did, so that the removal matches the
        // handler added there.
        _touchService->RemoveTouchBegan(Engine::Bind(this, &GameSceneClickService::OnTouchBegan));
    }
    _subscribed = false;
}

} // namespace Features::Towers::Services::Impl
