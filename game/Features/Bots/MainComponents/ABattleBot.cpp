#include "Features/Bots/MainComponents/ABattleBot.h"

#include "Features/Bots/Shared/BotReachedDestinationEvent.h"

namespace Features::Bots::MainComponents {

ABattleBot::ABattleBot() = default;
ABattleBot::~ABattleBot() = default;

void ABattleBot::Initialize(Engine::Transform* bulletsContainer) {
    ABot::Initialize(bulletsContainer);
    if (auto* receiver = _commandReceiver.TryGet()) {
        receiver->Initialize(this);
    }
}

void ABattleBot::ReportMoveTargetReached(Engine::Vector3 point) {
    Engine::Vector3 destination;
    const auto* receiver = _commandReceiver.TryGet();
    if (_hasReachedDestination || receiver == nullptr || !receiver->TryGetGlobalMoveTarget(destination) ||
        destination != point) {
        return;
    }
    _hasReachedDestination = true;
    if (HasEventBus()) {
        EventBus()->Publish(Shared::BotReachedDestinationEvent(Team()));
    }
}

void ABattleBot::Start() {
    if (auto* finder = FindTargetComponent().TryGet()) {
        finder->TargetFound += Engine::Bind(this, &ABattleBot::OnTargetFound);
        finder->TargetLost += Engine::Bind(this, &ABattleBot::OnTargetLost);
    }
}

void ABattleBot::Update() {
    if (!IsInitialized()) {
        return;
    }
    if (auto* state = ActiveState()) {
        state->Update();
    }
}

void ABattleBot::OnDestroy() {
    if (auto* finder = FindTargetComponent().TryGet()) {
        finder->TargetFound -= Engine::Bind(this, &ABattleBot::OnTargetFound);
        finder->TargetLost -= Engine::Bind(this, &ABattleBot::OnTargetLost);
    }
}

void ABattleBot::OnTargetFound(Engine::Ref<Shared::ABattleObject> target) {
    const auto* object = target.TryGet();
    if (object == nullptr || !object->IsAlive()) {
        return;
    }
    if (auto* state = ActiveState()) {
        state->ReportTargetFound(target);
    }
}

// Finders drop a target from their current list before they report it lost, so a test of
// "still current" would hold back every report. Each state judges a lost report against the
// finder's lists itself, so every report of an existing target is passed on.
void ABattleBot::OnTargetLost(Engine::Ref<Shared::ABattleObject> target) {
    if (!target) {
        return;
    }
    if (auto* state = ActiveState()) {
        state->ReportTargetLost(target);
    }
}

StateMachine::States::ABattleBotState* ABattleBot::ActiveState() const {
    return _stateMachineService ? _stateMachineService->ActiveState() : nullptr;
}

} // namespace Features::Bots::MainComponents
