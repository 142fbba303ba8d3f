#include "Features/Bots/BotClasses.h"

#include "Features/Bots/BotCommandsComponents/BotCommandReceiver.h"
#include "Features/Bots/BotStatsComponents/DefaultBotStatsComponent.h"
#include "Features/Bots/EffectComponents/BotEffectComponent.h"
#include "Features/Bots/MainComponents/DefaultMeleeBot.h"
#include "engine/Assets/ClassRegistry.h"

namespace Features::Bots {

void RegisterBotClasses() {
    Engine::ClassRegistry::Register<MainComponents::DefaultMeleeBot>("DefaultMeleeBot");
    Engine::ClassRegistry::Register<BotCommandsComponents::BotCommandReceiver>("BotCommandReceiver");
    Engine::ClassRegistry::Register<BotStatsComponents::DefaultBotStatsComponent>("DefaultBotStatsComponent");
    Engine::ClassRegistry::Register<EffectComponents::BotEffectComponent>("BotEffectComponent");
}

} // namespace Features::Bots
