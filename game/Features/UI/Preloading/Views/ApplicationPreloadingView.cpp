#include "Features/UI/Preloading/Views/ApplicationPreloadingView.h"

#include "engine/Animation/Tweens/Sequence.h"
#include "engine/Animation/Tweens/Tweens.h"
#include "engine/Assets/FieldList.h"
#include "engine/Injection/ThrowIfNull.h"
#include "engine/Objects/GameObject.h"
#include "engine/Scenes/SceneManager.h"

namespace Features::UI::Preloading::Views {

using Events::GlobalEvents::GameInitializationDoneEvent;

void ApplicationPreloadingView::Construct(std::shared_ptr<Core::Services::Events::IEventBus> eventBus) {
    _eventBus = Engine::ThrowIfNull(std::move(eventBus), "eventBus");
}

void ApplicationPreloadingView::Awake() {
    // The view sits under the preloading scope so that the scope injects it; it leaves that
    // parent before surviving scene loads, so that the scope's object does not survive with it.
    if (transform().parent()) {
        transform().SetParent(nullptr, true);
    }
    Engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void ApplicationPreloadingView::Start() {
    if (_eventBus) {
        _initializationDone = _eventBus->Subscribe<GameInitializationDoneEvent>(
            Engine::Bind(this, &ApplicationPreloadingView::OnGameInitializationDone));
    }
}

void ApplicationPreloadingView::OnDestroy() {
    _initializationDone.Reset();
    _eventBus.reset();
}

void ApplicationPreloadingView::OnGameInitializationDone(GameInitializationDoneEvent&) {
    // All graphics fade together; a second event starts a second sequence, and whichever
    // completes first removes the view (the other then dies with its graphics).
    Engine::Sequence sequence = Engine::Sequence::Create();
    for (const Engine::Ref<Engine::Graphic>& graphic : _graphics) {
        if (Engine::Graphic* live = graphic.TryGet()) {
            sequence.Join(Engine::Tweens::Fade(*live, 0.0f, _fadeOutDuration));
        }
    }
    const Engine::Ref<Engine::GameObject> self(&gameObject());
    sequence.SetLink(&gameObject());
    sequence.OnComplete([self] {
        if (self) {
            Engine::Object::Destroy(self.Get());
        }
    });
}

void ApplicationPreloadingView::Describe(Engine::FieldList<ApplicationPreloadingView>& fields) {
    fields.Field("_graphics", &ApplicationPreloadingView::_graphics)
        .Field("_fadeOutDuration", &ApplicationPreloadingView::_fadeOutDuration);
}

} // namespace Features::UI::Preloading::Views
