#pragma once
// Scene taps on towers. After Initialize, each touch that begins casts a ray from the camera
// through the touch point; the first hit, in the engine's hit order (not by distance), whose
// collider's own object carries a tower component is the tapped tower: the component is told
// (ReportClick) and TowerClicked is raised. Moves and ends of a touch are not taps. Without a
// camera taps are ignored; without a touch service (made outside the scope) none arrive.
#include "Core/Services/Touch/ITouchListenerService.h"
#include "Features/Towers/Services/IGameSceneClickService.h"
#include "engine/Assets/FieldList.h"
#include "engine/Injection/Injectable.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Event.h"
#include "engine/Objects/Ref.h"
#include "engine/Rendering/Camera.h"

#include <memory>

namespace Features::Towers::Services::Impl {

class GameSceneClickService final : public Engine::Injectable<GameSceneClickService, Engine::Behaviour>,
                                    public IGameSceneClickService {
  public:
    using ITouchListenerService = Core::Services::Touch::ITouchListenerService;

    /// Injection; a missing service is an ArgumentNullError naming "touchService".
    void Construct(std::shared_ptr<ITouchListenerService> touchService);

    void AddTowerClicked(TowerClickedHandler handler) override { _towerClicked += std::move(handler); }
    void RemoveTowerClicked(const TowerClickedHandler& handler) override { _towerClicked -= handler; }
    /// The main camera, else the first camera found; then listens to the touch service's
    /// TouchBegan (once, however often it is called).
    void Initialize() override;

    void OnTouchBegan(const Core::Services::Touch::TouchData& touchData);

    /// Leaves the touch service, when it is still there.
    void OnDestroy() override;

    Engine::Ref<Engine::Camera> Camera() const { return _camera; }

    static void Describe(Engine::FieldList<GameSceneClickService>&) {}

  private:
    bool TouchServiceIsLive() const;
    void Unsubscribe();

    Engine::Event<Components::ATowerComponent&> _towerClicked;
    Engine::Ref<Engine::Camera> _camera;
    std::shared_ptr<ITouchListenerService> _touchService;
    // Set when the service is an engine object: a destroyed one must not be called.
    Engine::Ref<Engine::Object> _touchServiceObject;
    bool _subscribed = false;
};

} // namespace Features::Towers::Services::Impl
