/*
 * Ties the concrete bot classes to the string names under which content refers to them. It is one
 * flat list of independent registrations that share no state within this function. Each name is
 * the class name without its namespace, written as a literal, so renaming a class in code does not
 * rename it for content. A new bot class that content should be able to name needs its include
 * above and a line in the function.
 */
#include "Features/Bots/BotClasses.h"

#include "Features/Bots/AttackComponents/MeleeAttackComponent.h"
#include "Features/Bots/AttackComponents/RangedAttackComponent.h"
#include "Features/Bots/BotCommandsComponents/BotCommandReceiver.h"
#include "Features/Bots/BotStatsComponents/DefaultBotStatsComponent.h"
#include "Features/Bots/Data/BotLibrary.h"
#include "Features/Bots/DeathComponents/DestroyWithParticleDeathComponent.h"
#include "Features/Bots/EffectComponents/BotEffectComponent.h"
#include "Features/Bots/FindTargetComponents/CollisionFindTargetComponent.h"
#include "Features/Bots/FindTargetComponents/RangeFindTargetComponent.h"
#include "Features/Bots/MainComponents/DefaultMeleeBot.h"
#include "Features/Bots/MovementComponents/SimpleMoveComponent.h"
#include "Features/Bots/MovementComponents/SimpleMoveComponent2D.h"
#include "Features/Bots/PositionPredictors/LinearPositionPredictor.h"
#include "Features/Bots/RotationComponents/BotRotationComponent.h"
#include "Features/Bots/RotationComponents/BotRotationComponent2D.h"
#include "Features/Bots/UiComponents/DamageUiComponent.h"
#include "Features/Bots/UiComponents/DefaultBotStatsUiComponent.h"
#include "Features/Bots/UiComponents/ExpUiComponent.h"
#include "Features/Bots/VisualComponents/AnimatorBotAnimationsComponent.h"
#include "Features/Bots/VisualComponents/FeedbackBotAnimationsComponent.h"
#include "Features/Bots/VisualComponents/SkeletalBotAnimationsComponent.h"
#include "Features/Bots/VisualComponents/SpriteAnimationComponent.h"
#include "engine/Assets/ClassRegistry.h"

namespace Features::Bots {

void RegisterBotClasses() {
    using Engine::ClassRegistry;
    // The type argument picks the class and the string is its key. Changing a string cuts off
    // content that still uses the old name, even though the code keeps compiling.
    ClassRegistry::Register<MainComponents::DefaultMeleeBot>("DefaultMeleeBot");
    ClassRegistry::Register<BotCommandsComponents::BotCommandReceiver>("BotCommandReceiver");
    ClassRegistry::Register<BotStatsComponents::DefaultBotStatsComponent>("DefaultBotStatsComponent");
    ClassRegistry::Register<EffectComponents::BotEffectComponent>("BotEffectComponent");
    ClassRegistry::Register<DeathComponents::DestroyWithParticleDeathComponent>("DestroyWithParticleDeathComponent");
    // Both ways of finding targets are registered, so a template can choose either one by name.
    ClassRegistry::Register<FindTargetComponents::CollisionFindTargetComponent>("CollisionFindTargetComponent");
    ClassRegistry::Register<FindTargetComponents::RangeFindTargetComponent>("RangeFindTargetComponent");
    // The 2D movement and rotation classes have names of their own beside the plain ones. A
    // template has to name the variant it wants, as nothing here picks one for it.
    ClassRegistry::Register<MovementComponents::SimpleMoveComponent>("SimpleMoveComponent");
    ClassRegistry::Register<MovementComponents::SimpleMoveComponent2D>("SimpleMoveComponent2D");
    ClassRegistry::Register<RotationComponents::BotRotationComponent>("BotRotationComponent");
    ClassRegistry::Register<RotationComponents::BotRotationComponent2D>("BotRotationComponent2D");
    ClassRegistry::Register<PositionPredictors::LinearPositionPredictor>("LinearPositionPredictor");
    // Four alternatives for a bot's visuals, each under its own key. Attack code reaches them
    // through the shared animations base, so it does not depend on which one a template names.
    ClassRegistry::Register<VisualComponents::AnimatorBotAnimationsComponent>("AnimatorBotAnimationsComponent");
    ClassRegistry::Register<VisualComponents::FeedbackBotAnimationsComponent>("FeedbackBotAnimationsComponent");
    ClassRegistry::Register<VisualComponents::SkeletalBotAnimationsComponent>("SkeletalBotAnimationsComponent");
    ClassRegistry::Register<VisualComponents::SpriteAnimationComponent>("SpriteAnimationComponent");
    // The odd one out: a ScriptableObject that holds a list of bot templates, not a component that
    // sits on a bot.
    ClassRegistry::Register<Data::BotLibrary>("BotLibrary");
    // The abstract attack base is left out, since only classes that can be created belong in this
    // list.
    ClassRegistry::Register<AttackComponents::MeleeAttackComponent>("MeleeAttackComponent");
    ClassRegistry::Register<AttackComponents::RangedAttackComponent>("RangedAttackComponent");
    ClassRegistry::Register<UiComponents::DefaultBotStatsUiComponent>("DefaultBotStatsUiComponent");
    ClassRegistry::Register<UiComponents::DamageUiComponent>("DamageUiComponent");
    ClassRegistry::Register<UiComponents::ExpUiComponent>("ExpUiComponent");
}

} // namespace Features::Bots
