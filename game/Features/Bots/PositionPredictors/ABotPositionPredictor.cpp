/*
 * Keeps the owner that concrete predictors read, storing it without a null check.
 */
#include "Features/Bots/PositionPredictors/ABotPositionPredictor.h"

#include "Features/Bots/MainComponents/ABot.h"

namespace Features::Bots::PositionPredictors {

void ABotPositionPredictor::Initialize(MainComponents::ABot* owner) {
    _owner = owner;
}

} // namespace Features::Bots::PositionPredictors
