/*
 * Holds the shared stream, constructed with seed 0 on first use.
 */
#include "engine/Math/Random.h"

namespace Engine {

RandomGenerator& Random::generator() {
    static RandomGenerator shared;
    return shared;
}

} // namespace Engine
