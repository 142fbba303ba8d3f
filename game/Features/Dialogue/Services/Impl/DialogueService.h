#pragma once
// Plays dialogues on progression steps. When a step that has a dialogue is executed and that
// dialogue's own "shown" step is not, the service reports the shown step and, at the end of
// the next frame (two frame ends later), hands the dialogue to the active dialogue container
// of the greatest priority. With no container the dialogue is dropped; it stays marked as shown.
// Dialogues triggered in one frame are handed over together and play one after the other, in
// the order of their triggers, instead of each replacing the one before.
// The dialogues come from the game settings that the scene names; without them none plays.
#include <cstdint>
#include <memory>
#include <vector>

#include "Core/Services/Events/IEventBus.h"
#include "Features/Dialogue/Data/DialogueSettings.h"
#include "Features/Dialogue/Services/IDialogueService.h"
#include "Features/Events/GlobalEvents.h"
#include "Features/GameLevel/Data/GameSettings.h"
#include "Features/Progression/IProgressionService.h"
#include "engine/Assets/FieldList.h"
#include "engine/Injection/Injectable.h"
#include "engine/Injection/TypeList.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Routines/Routine.h"

namespace Features::Dialogue::Services::Impl {

class DialogueService final : public Engine::Injectable<DialogueService, Engine::Behaviour>, public IDialogueService {
  public:
    using Interfaces = Engine::TypeList<IDialogueService>;

    /// Throws ArgumentNullError naming the first missing service.
    void Construct(std::shared_ptr<Progression::IProgressionService> progressionService,
                   std::shared_ptr<Core::Services::Events::IEventBus> eventBus);

    /// The dialogues in play: the game settings' ones; an empty set while there are none.
    const Data::DialogueSettings& DialogueSettings() const;
    const Engine::Ref<GameLevel::Data::GameSettings>& GameSettings() const { return _gameSettings; }
    void SetGameSettings(Engine::Ref<GameLevel::Data::GameSettings> gameSettings) { _gameSettings = gameSettings; }

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Engine::FieldList<DialogueService>& fields) {
        fields.Field("_gameSettings", &DialogueService::_gameSettings);
    }

  private:
    /// The dialogues triggered in one frame, in trigger order.
    struct DueDialogues {
        std::int64_t frame = 0;
        std::vector<Data::DialogueEntryData> entries;
    };

    void OnProgressionEventExecuted(Events::GlobalEvents::ProgressionEventExecutedEvent& event);
    void StartDialogueDelayed(Data::DialogueEntryData entry);
    Engine::Routine HandOverDelayed(std::shared_ptr<DueDialogues> due);

    Engine::Ref<GameLevel::Data::GameSettings> _gameSettings;
    std::shared_ptr<Progression::IProgressionService> _progressionService;
    std::shared_ptr<Core::Services::Events::IEventBus> _eventBus;
    Core::Services::Events::Subscription _progressionEventExecuted;
    // The dialogues of the current frame, still waiting for their hand-over.
    std::shared_ptr<DueDialogues> _dueThisFrame;
};

} // namespace Features::Dialogue::Services::Impl
