/*
 * Turns executed progression steps into dialogues on screen. The event handler looks the step up
 * in the settings, drops it if its shown step is already executed, and otherwise queues a copy and
 * reports the shown step. Queued copies gather in a batch per frame, and one coroutine per batch
 * later passes them to the container.
 */
#include "Features/Dialogue/Services/Impl/DialogueService.h"

#include "Features/UI/MainViews/Game/Components/DialogueContainerComponent.h"
#include "engine/Injection/ThrowIfNull.h"
#include "engine/Runtime/Runtime.h"
#include "engine/Time/Time.h"

namespace Features::Dialogue::Services::Impl {

using Events::GlobalEvents::ProgressionEventExecutedEvent;
using UI::MainViews::Game::Components::DialogueContainerComponent;

namespace {

/// The active container of the greatest priority; the first found wins a tie.
DialogueContainerComponent* HighestPriorityContainer() {
    // Only a strictly greater priority replaces the choice: with priorities 1, 3, 3 the second
    // container is taken.
    DialogueContainerComponent* chosen = nullptr;
    for (DialogueContainerComponent* container : Engine::FindObjectsOfType<DialogueContainerComponent>()) {
        if (!chosen || container->DialogueContainerPriority() > chosen->DialogueContainerPriority()) {
            chosen = container;
        }
    }
    return chosen;
}

} // namespace

void DialogueService::Construct(std::shared_ptr<Progression::IProgressionService> progressionService,
                                std::shared_ptr<Core::Services::Events::IEventBus> eventBus) {
    _progressionService = Engine::ThrowIfNull(std::move(progressionService), "progressionService");
    _eventBus = Engine::ThrowIfNull(std::move(eventBus), "eventBus");
}

const Data::DialogueSettings& DialogueService::DialogueSettings() const {
    // Static, so the returned reference stays valid when there are no settings.
    static const Data::DialogueSettings none;
    const GameLevel::Data::GameSettings* settings = _gameSettings.TryGet();
    return settings ? settings->DialogueSettings() : none;
}

void DialogueService::OnEnable() {
    if (_eventBus) {
        _progressionEventExecuted = _eventBus->Subscribe<ProgressionEventExecutedEvent>(
            Engine::Bind(this, &DialogueService::OnProgressionEventExecuted));
    }
}

void DialogueService::OnDisable() {
    // Ends the subscription, so steps executed while disabled start nothing; OnEnable subscribes
    // afresh. Batches are not touched here.
    _progressionEventExecuted.Reset();
}

void DialogueService::OnProgressionEventExecuted(ProgressionEventExecutedEvent& event) {
    if (event.ProgressionId.empty() || !_progressionService) {
        return;
    }
    if (!_gameSettings) {
        return;
    }
    const Data::DialogueEntryData* found = nullptr;
    if (!DialogueSettings().TryGetDialog(event.ProgressionId, found)) {
        return;
    }
    // An empty id skips this check, so such a dialogue can play each time its step is executed.
    const std::string& shownId = found->DialogueShownSingleProgressionId();
    if (!shownId.empty() && _progressionService->IsSingleProgressionIdExecuted(shownId)) {
        return;
    }
    // Copied first: the report below publishes again, and handlers may run anything. Queued
    // before it, so that a dialogue its shown step triggers in turn plays after this one.
    const Data::DialogueEntryData entry = *found;
    StartDialogueDelayed(entry);
    _progressionService->ReportSingleProgressionEventExecuted(entry.DialogueShownSingleProgressionId());
}

void DialogueService::StartDialogueDelayed(Data::DialogueEntryData entry) {
    const std::int64_t frame = Engine::Time::frameCount();
    // If two steps run in frame 120, the first creates the batch and its coroutine and the second
    // only joins it. A step in frame 121 opens a new batch; the old one lives on through its
    // coroutine's shared pointer.
    if (_dueThisFrame && _dueThisFrame->frame == frame) {
        _dueThisFrame->entries.push_back(std::move(entry));
        return;
    }
    _dueThisFrame = std::make_shared<DueDialogues>(DueDialogues{frame, {std::move(entry)}});
    StartCoroutine(HandOverDelayed(_dueThisFrame));
}

// The first replaces whatever the container plays; the others wait behind it.
Engine::Routine DialogueService::HandOverDelayed(std::shared_ptr<DueDialogues> due) {
    co_await Engine::WaitForEndOfFrame{};
    co_await Engine::WaitForEndOfFrame{};
    // Looked up after the waits, so a container that became active in the meantime counts.
    DialogueContainerComponent* container = HighestPriorityContainer();
    if (!container) {
        co_return;
    }
    // A batch is created with one entry, so front() always exists; the loop below therefore begins
    // at 1.
    container->StartDialogue(due->entries.front());
    for (std::size_t i = 1; i < due->entries.size(); ++i) {
        container->QueueDialogue(due->entries[i]);
    }
}

} // namespace Features::Dialogue::Services::Impl
