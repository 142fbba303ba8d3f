#pragma once
// Shows a dialogue's phrases one at a time under its container. A dialogue waits its start
// delay on real time, then takes the "Dialogue" pause reason when it asks for it, and shows its
// first phrase; a touch that begins anywhere (or a phrase's continue button) moves on, and the
// continue after the last phrase ends it. The inactivity limit, also on real time, ends a
// dialogue in which nobody continued at all. Touch input and the time scale come from the
// game-scene service locator, so containers live in the game scene or in views opened there.
//
// A phrase without a template (or a container without its phrase parent) is a settings fault:
// it is skipped with a warning and the next phrase shows; when none is left the dialogue ends,
// so that a broken entry never leaves the game paused with nothing to tap.
//
// However a dialogue ends (its last continue, the inactivity limit, a new dialogue replacing
// it, the container's destruction) the blackout goes with it, and so does its pause. A
// dialogue queued behind the one under way starts when that one has run to its end.
#include <deque>
#include <optional>
#include <string_view>

#include "Core/Services/Touch/TouchData.h"
#include "Features/Dialogue/Components/PhraseComponent.h"
#include "Features/Dialogue/Data/DialogueEntryData.h"
#include "engine/Assets/FieldList.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Ref.h"
#include "engine/Objects/Transform.h"
#include "engine/Routines/Routine.h"

namespace Features::UI::MainViews::Game::Components {

class DialogueContainerComponent final : public Engine::Behaviour {
  public:
    static constexpr std::string_view DIALOGUE_PAUSE_REASON = "Dialogue";

    const Engine::Ref<Engine::Transform>& DialogContainer() const { return _dialogContainer; }
    int DialogueContainerPriority() const { return _dialogueContainerPriority; }
    /// The phrase on screen; unset when none is shown.
    const Engine::Ref<Dialogue::Components::PhraseComponent>& CurrentPhrase() const { return _currentPhraseComponent; }
    bool HasCurrentDialogue() const { return _currentDialogue.has_value(); }

    /// Ends the dialogue under way (releasing its pause) and forgets the queued ones, then
    /// starts this one.
    void StartDialogue(const Dialogue::Data::DialogueEntryData& dialogueEntry);
    /// Starts the dialogue when none is under way; else it waits until the one under way (and
    /// those queued before it) have run to their end. A replacing StartDialogue drops it.
    void QueueDialogue(const Dialogue::Data::DialogueEntryData& dialogueEntry);

    void SetParts(Engine::Ref<Engine::Transform> dialogContainer, Engine::Ref<Engine::Transform> dialogueBlackout,
                  int priority);

    void Awake() override;
    void OnDestroy() override;

    static void Describe(Engine::FieldList<DialogueContainerComponent>& fields) {
        fields.Field("_dialogContainer", &DialogueContainerComponent::_dialogContainer)
            .Field("_dialogueBlackout", &DialogueContainerComponent::_dialogueBlackout)
            .Field("_dialogueContainerPriority", &DialogueContainerComponent::_dialogueContainerPriority);
    }

  private:
    Engine::Routine StartDialogueRoutine(float delayBeforeStart, bool pauseGame, float closeOnInactivityDelay);
    Engine::Routine CloseOnInactivityRoutine(float delay);
    void ShowNextPhrase();
    void OnTouchDetected(const Core::Services::Touch::TouchData& touch);
    void OnContinue();
    /// The dialogue has run to its end: the next queued one, if any, starts.
    void FinishDialogue();
    void EndDialogue();
    void BeginDialogue(const Dialogue::Data::DialogueEntryData& dialogueEntry);
    void CleanupCurrentPhrase();
    void StopRoutine(Engine::Coroutine& routine);
    void SetBlackoutActive(bool active);

    Engine::Ref<Engine::Transform> _dialogContainer;
    Engine::Ref<Engine::Transform> _dialogueBlackout;
    int _dialogueContainerPriority = 0;
    Engine::Ref<Dialogue::Components::PhraseComponent> _currentPhraseComponent;
    std::deque<Dialogue::Data::PhraseEntryData> _currentPhraseQueue;
    Engine::Coroutine _startDialogueCoroutine;
    std::optional<Dialogue::Data::DialogueEntryData> _currentDialogue;
    Engine::Coroutine _closeOnInactivityCoroutine;
    std::deque<Dialogue::Data::DialogueEntryData> _queuedDialogues;
};

} // namespace Features::UI::MainViews::Game::Components
