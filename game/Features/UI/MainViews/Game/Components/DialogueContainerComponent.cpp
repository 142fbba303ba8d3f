/*
 * Plays dialogues one at a time, each as a series of phrases created under a container.
 * BeginDialogue stores the entry and starts a delayed routine, which may pause the game and shows
 * the first phrase; a touch or the phrase's continue button then leads through OnContinue to the
 * next one. EndDialogue is the single place that clears a dialogue's state, and FinishDialogue
 * adds the step to the next queued dialogue. _currentDialogue is set from the start of the delay
 * until the end, and marks the component as busy.
 */
#include "Features/UI/MainViews/Game/Components/DialogueContainerComponent.h"

#include <string>

#include "Features/ServiceLocator/GameSceneServiceLocator.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Objects/GameObject.h"
#include "engine/Platform/Log.h"

namespace Features::UI::MainViews::Game::Components {

using Dialogue::Components::PhraseComponent;
using ServiceLocator::GameSceneServiceLocator;

namespace {

// Looked up at each use and not stored; null when there is no locator.
std::shared_ptr<Core::Services::TimeManagement::ITimeScaleManagementService> TimeScale() {
    GameSceneServiceLocator* locator = GameSceneServiceLocator::Instance();
    return locator ? locator->TimeScaleManagement() : nullptr;
}

// Pausing and resuming must pass the same reason, since a pause is released by the reason it was
// taken with.
const std::string PauseReason(DialogueContainerComponent::DIALOGUE_PAUSE_REASON);

} // namespace

void DialogueContainerComponent::Awake() {
    GameSceneServiceLocator* locator = GameSceneServiceLocator::Instance();
    auto touch = locator ? locator->TouchListener() : nullptr;
    if (!touch) {
        Engine::Log::Warning("DialogueContainerComponent " + gameObject().name() +
                             ": no touch listener in the game scene; only continue buttons advance dialogues");
        return;
    }
    touch->AddTouchDetected(Engine::Bind(this, &DialogueContainerComponent::OnTouchDetected));
}

// Calls EndDialogue and not FinishDialogue, so no queued dialogue starts during destruction, while
// a pause held by the current one is still released.
void DialogueContainerComponent::OnDestroy() {
    _queuedDialogues.clear();
    EndDialogue();
    GameSceneServiceLocator* locator = GameSceneServiceLocator::Instance();
    if (auto touch = locator ? locator->TouchListener() : nullptr) {
        touch->RemoveTouchDetected(Engine::Bind(this, &DialogueContainerComponent::OnTouchDetected));
    }
}

// Replaces everything: the running dialogue is cut off and the waiting ones are dropped.
// QueueDialogue is the call that waits its turn.
void DialogueContainerComponent::StartDialogue(const Dialogue::Data::DialogueEntryData& dialogueEntry) {
    _queuedDialogues.clear();
    EndDialogue();
    BeginDialogue(dialogueEntry);
}

void DialogueContainerComponent::QueueDialogue(const Dialogue::Data::DialogueEntryData& dialogueEntry) {
    // Also true during the start delay, before any phrase is visible.
    if (_currentDialogue) {
        _queuedDialogues.push_back(dialogueEntry);
        return;
    }
    BeginDialogue(dialogueEntry);
}

void DialogueContainerComponent::BeginDialogue(const Dialogue::Data::DialogueEntryData& dialogueEntry) {
    _currentDialogue = dialogueEntry;
    // A copy, because ShowNextPhrase uses up the queue from the front.
    _currentPhraseQueue.assign(dialogueEntry.Phrases().begin(), dialogueEntry.Phrases().end());
    _startDialogueCoroutine = StartCoroutine(StartDialogueRoutine(
        dialogueEntry.DelayBeforeStart(), dialogueEntry.PauseGame(), dialogueEntry.CloseOnInactivityDelay()));
}

Engine::Routine DialogueContainerComponent::StartDialogueRoutine(float delayBeforeStart, bool pauseGame,
                                                                 float closeOnInactivityDelay) {
    // Waits in real time, so paused game time does not hold the dialogue back.
    co_await Engine::WaitForSecondsRealtime{delayBeforeStart};
    if (pauseGame) {
        if (auto timeScale = TimeScale()) {
            timeScale->PauseGame(PauseReason);
        }
    }
    // Started before the first phrase is shown: if no phrase can be shown, ShowNextPhrase ends the
    // dialogue and EndDialogue stops this timer too. Started afterwards, it could close the next
    // dialogue.
    if (closeOnInactivityDelay > 0.0f) {
        _closeOnInactivityCoroutine = StartCoroutine(CloseOnInactivityRoutine(closeOnInactivityDelay));
    }
    ShowNextPhrase();
}

// Runs once per dialogue, and the first continue stops it without a restart. With a delay of 5, a
// dialogue of three phrases closes as a whole after 5 seconds without input, but stays open once
// the player has advanced it.
Engine::Routine DialogueContainerComponent::CloseOnInactivityRoutine(float delay) {
    co_await Engine::WaitForSecondsRealtime{delay};
    FinishDialogue();
}

void DialogueContainerComponent::ShowNextPhrase() {
    while (!_currentPhraseQueue.empty()) {
        // Copied, because pop_front destroys the element it came from.
        const Dialogue::Data::PhraseEntryData phrase = _currentPhraseQueue.front();
        _currentPhraseQueue.pop_front();
        if (!phrase.DialogueUIPrefab() || !_dialogContainer) {
            Engine::Log::Warning("DialogueContainerComponent " + gameObject().name() +
                                 ": a phrase has no template or the container no phrase parent; skipped");
            continue;
        }
        PhraseComponent* shown = Engine::Instantiate(phrase.DialogueUIPrefab(), _dialogContainer.Get());
        _currentPhraseComponent = shown;
        shown->SetDialogueData(phrase.SpeakerSprite(), phrase.SpeakerName(), phrase.DialogueText());
        shown->OnContinueButtonClicked += Engine::Bind(this, &DialogueContainerComponent::OnContinue);
        return;
    }
    // Reached when the queue runs out without showing anything, for example when every remaining
    // phrase was skipped. The dialogue must end here, as no phrase is left to receive a continue.
    if (_currentDialogue && !_currentPhraseComponent) {
        FinishDialogue();
    }
}

void DialogueContainerComponent::OnTouchDetected(const Core::Services::Touch::TouchData& touch) {
    // Only the beginning of a touch counts, so holding or lifting the finger does not advance
    // again. Touches during the start delay are ignored.
    if (_currentPhraseComponent && touch.Phase() == Engine::TouchPhase::Began) {
        OnContinue();
    }
}

void DialogueContainerComponent::OnContinue() {
    StopRoutine(_closeOnInactivityCoroutine);
    CleanupCurrentPhrase();
    if (!_currentPhraseQueue.empty()) {
        // The first phrase does not pass through here, so the blackout comes on with the second.
        // It is set before ShowNextPhrase because that call may end the dialogue and switch it off
        // again.
        SetBlackoutActive(true);
        ShowNextPhrase();
        return;
    }
    FinishDialogue();
}

void DialogueContainerComponent::FinishDialogue() {
    EndDialogue();
    if (!_queuedDialogues.empty()) {
        // Moved out before pop_front, since BeginDialogue reads it by reference.
        const Dialogue::Data::DialogueEntryData next = std::move(_queuedDialogues.front());
        _queuedDialogues.pop_front();
        BeginDialogue(next);
    }
}

void DialogueContainerComponent::EndDialogue() {
    // Must come before the reset below, which discards the entry that says whether the game was to
    // be paused.
    if (_currentDialogue && _currentDialogue->PauseGame()) {
        // Released also when the start delay had not paused yet: a reason not held is ignored.
        if (auto timeScale = TimeScale()) {
            timeScale->ResumeGame(PauseReason);
        }
    }
    _currentDialogue.reset();
    _currentPhraseQueue.clear();
    StopRoutine(_startDialogueCoroutine);
    CleanupCurrentPhrase();
    StopRoutine(_closeOnInactivityCoroutine);
    // Whatever ended it: a blackout left on would darken the game with no dialogue over it.
    SetBlackoutActive(false);
}

void DialogueContainerComponent::CleanupCurrentPhrase() {
    if (PhraseComponent* phrase = _currentPhraseComponent.TryGet()) {
        // Disconnected before hiding, so a click on the outgoing phrase cannot advance the one
        // after it.
        phrase->OnContinueButtonClicked -= Engine::Bind(this, &DialogueContainerComponent::OnContinue);
        phrase->HidePhrase();
    }
    _currentPhraseComponent.Reset();
}

// Takes the handle by reference and empties it, so stopping the same routine twice has no further
// effect.
void DialogueContainerComponent::StopRoutine(Engine::Coroutine& routine) {
    if (routine.IsSet()) {
        StopCoroutine(routine);
    }
    routine = {};
}

void DialogueContainerComponent::SetBlackoutActive(bool active) {
    if (_dialogueBlackout) {
        _dialogueBlackout->gameObject().SetActive(active);
    }
}

void DialogueContainerComponent::SetParts(Engine::Ref<Engine::Transform> dialogContainer,
                                          Engine::Ref<Engine::Transform> dialogueBlackout, int priority) {
    _dialogContainer = dialogContainer;
    _dialogueBlackout = dialogueBlackout;
    _dialogueContainerPriority = priority;
}

} // namespace Features::UI::MainViews::Game::Components
