#pragma once
#include "engine/Math/Vector3.h"

namespace Engine {

class FeedbackPlayer;

/// What a feedback knows of the play it belongs to.
struct FeedbackContext {
    FeedbackPlayer* player = nullptr;
    Vector3 position;       ///< the position given to Play (the player's position by default)
    float intensity = 1.0f; ///< scales the amplitude of curve-driven feedbacks
};

} // namespace Engine
