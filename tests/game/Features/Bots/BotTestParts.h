#pragma once
// Stand-in parts and a code-built battle bot for the bots' tests.
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "Features/Bots/AttackComponents/ABotAttackComponent.h"
#include "Features/Bots/BotCommandsComponents/BotCommandReceiver.h"
#include "Features/Bots/BotStatsComponents/DefaultBotStatsComponent.h"
#include "Features/Bots/DeathComponents/ADeathComponent.h"
#include "Features/Bots/FindTargetComponents/AFindTargetComponent.h"
#include "Features/Bots/MainComponents/ABot.h"
#include "Features/Bots/MainComponents/DefaultMeleeBot.h"
#include "Features/Bots/MovementComponents/SimpleMoveComponent.h"
#include "Features/Bots/VisualComponents/SilentBotAnimationsComponent.h"
#include "engine/Objects/GameObject.h"

namespace BotTests {

using Features::Bots::BotCommandsComponents::BotCommandReceiver;
using Features::Bots::BotStatsComponents::DefaultBotStatsComponent;
using Features::Bots::Shared::ABattleObject;
using Features::Bots::Shared::Team;

/// Writes what happens to the bot into one shared journal, so tests can check the order.
using Journal = std::vector<std::string>;

/// Journals hits; counts the other animations.
class RecordingAnimations final : public Features::Bots::VisualComponents::SilentBotAnimationsComponent {
public:
    Journal* journal = nullptr;
    int idleCount = 0;
    int moveCount = 0;
    int attackCount = 0;
    void PlayHitAnimation() override {
        if (journal) {
            journal->push_back("hit animation");
        }
    }
    void PlayIdleAnimation() override { ++idleCount; }
    void PlayMoveAnimation() override { ++moveCount; }
    void PlayAttackAnimation() override { ++attackCount; }
};

class RecordingDeath final : public Features::Bots::DeathComponents::ADeathComponent {
public:
    Journal* journal = nullptr;
    void ReportDeath() override {
        if (journal) {
            journal->push_back("death component");
        }
    }
};

/// A finder whose range lists the test fills by hand; the common selection runs as usual.
class StubFinder final : public Features::Bots::FindTargetComponents::AFindTargetComponent {
public:
    void PutInAttackRange(ABattleObject* object) { AttackList().emplace_back(object); }
    void PutInAngerRange(ABattleObject* object) { AngerList().emplace_back(object); }
    void TakeOutOfAngerRange(ABattleObject* object) { std::erase(AngerList(), Engine::Ref<ABattleObject>(object)); }
    void TakeOutOfAttackRange(ABattleObject* object) { std::erase(AttackList(), Engine::Ref<ABattleObject>(object)); }
};

/// An attack that counts its strikes.
class CountingAttack final : public Features::Bots::AttackComponents::ABotAttackComponent {
public:
    int strikes = 0;
    int volleys = 0;

protected:
    void AttackAllTargetsInternal(const TargetList& targets) override {
        ++volleys;
        ABotAttackComponent::AttackAllTargetsInternal(targets);
    }
    void AttackInternal(const Engine::Ref<ABattleObject>&) override { ++strikes; }
    void StopAttackInternal() override {}
};

/// An animations back-end whose attack event the test fires by hand.
class EventAnimations final : public Features::Bots::VisualComponents::SilentBotAnimationsComponent {
public:
    int attackCount = 0;
    std::vector<Action> attackHandlers;
    void PlayAttackAnimation() override { ++attackCount; }
    void SubscribeToAttackAnimatorEvent(Action action) override { attackHandlers.push_back(std::move(action)); }
    void UnsubscribeFromAttackAnimatorEvent(const Action& action) override { std::erase(attackHandlers, action); }
    void FireAttackEvent() {
        const std::vector<Action> handlers = attackHandlers;
        for (const Action& handler : handlers) {
            handler();
        }
    }
};

/// A bot root without a state machine: the parts run only when the test calls them.
class PlainBot final : public Features::Bots::MainComponents::ABot {};

/// A battle object that is only a position, a team, an alive flag and a damage counter.
class TargetDummy final : public ABattleObject {
public:
    bool alive = true;
    float damageTaken = 0.0f;
    Engine::Vector3 Position() const override { return transform().position(); }
    bool IsAlive() const override { return alive; }
    void TakeDamage(float damage) override { damageTaken += damage; }
    void AddEffect(DamageEffect) override {}
    bool HasEffect(const std::string&) const override { return false; }

    static TargetDummy* Create(Features::Bots::Shared::Team team, Engine::Vector3 position, const std::string& name = "Target") {
        auto* dummy = Engine::GameObject::Create(name)->AddComponent<TargetDummy>();
        dummy->SetTeam(team);
        dummy->transform().SetPosition(position);
        return dummy;
    }
};

/// The parts of a battle bot on one object, wired as a template would wire them.
template <typename TBot = Features::Bots::MainComponents::DefaultMeleeBot>
struct BattleBotParts {
    Engine::GameObject* object = nullptr;
    TBot* bot = nullptr;
    DefaultBotStatsComponent* stats = nullptr;
    BotCommandReceiver* receiver = nullptr;
    StubFinder* finder = nullptr;

    static BattleBotParts Create(Team team, const std::string& name = "Bot") {
        BattleBotParts parts;
        parts.object = Engine::GameObject::Create(name);
        parts.bot = parts.object->AddComponent<TBot>();
        parts.stats = parts.object->AddComponent<DefaultBotStatsComponent>();
        parts.receiver = parts.object->AddComponent<BotCommandReceiver>();
        parts.finder = parts.object->AddComponent<StubFinder>();
        parts.bot->SetTeam(team);
        parts.bot->SetBotStatsComponent(parts.stats);
        parts.bot->SetCommandReceiver(parts.receiver);
        parts.bot->SetFindTargetComponent(parts.finder);
        return parts;
    }
};

/// A battle bot that can walk and, when asked, attack: the parts the states drive.
struct WalkingBot : BattleBotParts<> {
    Features::Bots::MovementComponents::SimpleMoveComponent* movement = nullptr;
    RecordingAnimations* animations = nullptr;
    CountingAttack* attack = nullptr;

    /// Not initialised: the test sets what it needs, then calls Initialize.
    static WalkingBot Create(Team team, Engine::Vector3 position, bool withAttack = true,
                             const std::string& name = "Walker", bool withRecordingAnimations = true) {
        WalkingBot walker;
        static_cast<BattleBotParts<>&>(walker) = BattleBotParts<>::Create(team, name);
        walker.object->transform().SetPosition(position);
        walker.movement = walker.object->AddComponent<Features::Bots::MovementComponents::SimpleMoveComponent>();
        if (withRecordingAnimations) {
            walker.animations = walker.object->AddComponent<RecordingAnimations>();
        }
        walker.bot->SetMovementComponent(walker.movement);
        if (withAttack) {
            walker.attack = walker.object->AddComponent<CountingAttack>();
            walker.bot->SetAttackComponent(walker.attack);
        }
        return walker;
    }

    /// The type of the active state; empty before the bot's start.
    std::optional<std::type_index> State() const {
        return bot->StateMachineService() ? bot->StateMachineService()->CurrentState() : std::nullopt;
    }
};

} // namespace BotTests
