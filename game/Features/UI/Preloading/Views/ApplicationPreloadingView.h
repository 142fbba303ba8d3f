#pragma once
// The cover shown while the game starts. It survives scene loads, and when the game-scene
// start announces that initialisation is done it fades all its graphics out together and then
// removes itself. It is not a view of the view manager.
#include "Core/Services/Events/IEventBus.h"
#include "Features/Events/GlobalEvents.h"
#include "engine/Injection/Injectable.h"
#include "engine/Objects/Ref.h"
#include "engine/UI/Graphic.h"

#include <memory>
#include <vector>

namespace Engine {
template <typename T> class FieldList;
}

namespace Features::UI::Preloading::Views {

class ApplicationPreloadingView final : public Engine::Injectable<ApplicationPreloadingView, Engine::Behaviour> {
  public:
    /// Throws ArgumentNullError "eventBus" when the bus is missing.
    void Construct(std::shared_ptr<Core::Services::Events::IEventBus> eventBus);

    /// For views built in code (tests); scenes author these.
    void SetGraphics(std::vector<Engine::Ref<Engine::Graphic>> graphics) { _graphics = std::move(graphics); }
    void SetFadeOutDuration(float seconds) { _fadeOutDuration = seconds; }

    /// Becomes a root object and marks itself to survive scene loads.
    void Awake() override;
    /// Subscribes the fade to GameInitializationDoneEvent.
    void Start() override;
    void OnDestroy() override;

    /// Authored: _graphics, _fadeOutDuration (seconds, 0.8).
    static void Describe(Engine::FieldList<ApplicationPreloadingView>& fields);

  private:
    void OnGameInitializationDone(Events::GlobalEvents::GameInitializationDoneEvent& event);

    std::vector<Engine::Ref<Engine::Graphic>> _graphics;
    float _fadeOutDuration = 0.8f;
    std::shared_ptr<Core::Services::Events::IEventBus> _eventBus;
    Core::Services::Events::Subscription _initializationDone;
};

} // namespace Features::UI::Preloading::Views
