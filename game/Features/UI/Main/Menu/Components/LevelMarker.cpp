#include "Features/UI/Main/Menu/Components/LevelMarker.h"

#include "engine/Objects/GameObject.h"

namespace Features::UI::Main::Menu::Components {

void LevelMarker::SetChestExist(bool chestExist) {
    if (_chestContainer) {
        _chestContainer->gameObject().SetActive(chestExist);
    }
}

void LevelMarker::SetChestSprite(Engine::Ref<Engine::Sprite> sprite) {
    if (_chestImage) {
        _chestImage->SetSprite(sprite);
    }
}

Engine::Routine LevelMarker::PlayLevelDoneFeedbackCoroutine() {
    // Taken before the wait: after it this marker may be gone, so the body touches nothing of it.
    Engine::FeedbackPlayer* feedback = _levelDoneFeedback.TryGet();
    if (!feedback) {
        co_return;
    }
    Engine::Routine play = feedback->PlayRoutine(transform().position(), 1.0f);
    co_await std::move(play);
}

void LevelMarker::PlayLevelDoneFeedback() { StartCoroutine(PlayLevelDoneFeedbackCoroutine()); }

} // namespace Features::UI::Main::Menu::Components
