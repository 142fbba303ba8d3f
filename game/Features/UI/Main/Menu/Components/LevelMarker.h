#pragma once
#include "engine/Animation/Feedbacks/FeedbackPlayer.h"
#include "engine/Assets/FieldList.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Ref.h"
#include "engine/Objects/Transform.h"
#include "engine/Rendering/Sprite.h"
#include "engine/Routines/Routine.h"
#include "engine/UI/Image.h"

namespace Features::UI::Main::Menu::Components {

/// One level's marker on the location track: a chest when the level has chest rewards, and a
/// feedback played when the level has just been completed. Every reference is optional.
class LevelMarker final : public Engine::Behaviour {
  public:
    void SetChestExist(bool chestExist);
    void SetChestSprite(Engine::Ref<Engine::Sprite> sprite);
    /// Plays the level-done feedback at the marker's position and ends when it has finished;
    /// ends at once without one.
    Engine::Routine PlayLevelDoneFeedbackCoroutine();
    /// The same play, without waiting.
    void PlayLevelDoneFeedback();

    static void Describe(Engine::FieldList<LevelMarker>& fields) {
        fields.Field("_chestContainer", &LevelMarker::_chestContainer)
            .Field("_chestImage", &LevelMarker::_chestImage)
            .Field("_levelDoneFeedback", &LevelMarker::_levelDoneFeedback);
    }

  private:
    Engine::Ref<Engine::Transform> _chestContainer;
    Engine::Ref<Engine::Image> _chestImage;
    Engine::Ref<Engine::FeedbackPlayer> _levelDoneFeedback;
};

} // namespace Features::UI::Main::Menu::Components
