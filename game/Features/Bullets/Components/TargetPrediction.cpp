/*
 * Chooses an aim point through a chain of checks, each falling back to the target's present
 * position when prediction cannot be used.
 */
#include "Features/Bullets/Components/TargetPrediction.h"

#include "Features/Bots/MainComponents/ABot.h"

#include <cmath>

namespace Features::Bullets::Components::TargetPrediction {

namespace {

bool IsFinite(Engine::Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

Engine::Vector3 AimPosition(const Bots::Shared::ABattleObject& target, Engine::Vector3 from, float speed, bool usePredictor) {
    const Engine::Vector3 position = target.Position();
    // The negated comparison also catches a NaN speed.
    if (!usePredictor || !(speed > 0.0f)) {
        return position;
    }
    const auto* bot = dynamic_cast<const Bots::MainComponents::ABot*>(&target);
    const Bots::PositionPredictors::ABotPositionPredictor* predictor = bot ? bot->PositionPredictor().TryGet() : nullptr;
    if (!predictor) {
        return position;
    }
    // Distance 30 at speed 10 looks 3 seconds ahead. The time is measured to the present position
    // and not refined for the predicted one, so the lead is an estimate.
    const float timeAhead = Engine::Vector3::Distance(from, position) / speed;
    if (!std::isfinite(timeAhead)) {
        return position;
    }
    const Engine::Vector3 predicted = predictor->PredictPosition(timeAhead);
    return IsFinite(predicted) ? predicted : position;
}

} // namespace Features::Bullets::Components::TargetPrediction
