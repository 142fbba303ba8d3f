#include "Features/Dialogue/Services/Impl/DialogueService.h"

#include "Features/UI/MainViews/Game/Components/DialogueContainerComponent.h"
#include "engine/Injection/ThrowIfNull.h"
#include "engine/Runtime/Runtime.h"

namespace Features::Dialogue::Services::Impl {

using Events::GlobalEvents::ProgressionEventExecutedEvent;
using UI::MainViews::Game::Components::DialogueContainerComponent;

namespace {

/// The active container of the greatest priority; the first found wins a tie.
DialogueContainerComponent* HighestPriorityContainer() {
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
    static const Data::DialogueSettings none;
    const GameLevel::Data::GameSettings* settings = _gameSettings.TryGet();
    return settings ? settings->DialogueSettings() : none;
}

void DialogueService::OnEnable() {
    if (_eventBus) {
        _eventBus->Subscribe<ProgressionEventExecutedEvent>(
            Engine::Bind(this, &DialogueService::OnProgressionEventExecuted));
    }
}

void DialogueService::OnDisable() {
    if (_eventBus) {
        _eventBus->Unsubscribe<ProgressionEventExecutedEvent>(
            Engine::Bind(this, &DialogueService::OnProgressionEventExecuted));
    }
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
    const std::string& shownId = found->DialogueShownSingleProgressionId();
    if (!shownId.empty() && _progressionService->IsSingleProgressionIdExecuted(shownId)) {
        return;
    }
    // Copied first: the report below publishes again, and handlers may run anything.
    Data::DialogueEntryData entry = *found;
    _progressionService->ReportSingleProgressionEventExecuted(entry.DialogueShownSingleProgressionId());
    StartCoroutine(StartDialogueDelayed(std::move(entry)));
}

Engine::Routine DialogueService::StartDialogueDelayed(Data::DialogueEntryData entry) {
    co_await Engine::WaitForEndOfFrame{};
    co_await Engine::WaitForEndOfFrame{};
    if (DialogueContainerComponent* container = HighestPriorityContainer()) {
        container->StartDialogue(entry);
    }
}

} // namespace Features::Dialogue::Services::Impl
