#pragma once
#include "Features/Bots/Shared/ABattleObject.h"
#include "engine/Math/Vector3.h"

namespace Features::Bullets::Components::TargetPrediction {

/// Where a projectile leaving `from` at `speed` should aim to meet `target`: the bot's
/// predicted position after the flight time (distance ÷ speed) when `usePredictor` is set and
/// the target is a bot with a predictor; otherwise the target's position. A speed of 0 or below
/// or a flight time or prediction that is not finite also gives the target's position, so an
/// aim never becomes NaN or infinite.
Engine::Vector3 AimPosition(const Bots::Shared::ABattleObject& target, Engine::Vector3 from, float speed, bool usePredictor);

} // namespace Features::Bullets::Components::TargetPrediction
