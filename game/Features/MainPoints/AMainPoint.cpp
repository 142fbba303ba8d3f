/*
 * Takes the main point's position from its transform on each call, so it follows any movement.
 */
#include "Features/MainPoints/AMainPoint.h"

#include "engine/Objects/Transform.h"

namespace Features::MainPoints {

Engine::Vector3 AMainPoint::Position() const {
    return transform().position();
}

} // namespace Features::MainPoints
