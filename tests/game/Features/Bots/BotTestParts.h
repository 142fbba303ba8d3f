#pragma once
// Stand-in parts and a code-built battle bot for the bots' tests.
#include <memory>
#include <string>
#include <vector>

#include "Features/Bots/BotCommandsComponents/BotCommandReceiver.h"
#include "Features/Bots/BotStatsComponents/DefaultBotStatsComponent.h"
#include "Features/Bots/DeathComponents/ADeathComponent.h"
#include "Features/Bots/FindTargetComponents/AFindTargetComponent.h"
#include "Features/Bots/MainComponents/DefaultMeleeBot.h"
#include "Features/Bots/VisualComponents/ABotAnimationsComponent.h"
#include "engine/Objects/GameObject.h"

namespace BotTests {

using Features::Bots::BotCommandsComponents::BotCommandReceiver;
using Features::Bots::BotStatsComponents::DefaultBotStatsComponent;
using Features::Bots::Shared::Team;

/// Writes what happens to the bot into one shared journal, so tests can check the order.
using Journal = std::vector<std::string>;

class RecordingAnimations final : public Features::Bots::VisualComponents::ABotAnimationsComponent {
public:
    Journal* journal = nullptr;
    void PlayHitAnimation() override {
        if (journal) {
            journal->push_back("hit animation");
        }
    }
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

class StubFinder final : public Features::Bots::FindTargetComponents::AFindTargetComponent {};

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

} // namespace BotTests
