#pragma once

namespace Engine {

/// How many instances a registration makes.
enum class Lifetime {
    Singleton, ///< one instance, made on first resolution and shared by every taker
    Transient, ///< a new instance for every resolution (never disposed by the container)
};

} // namespace Engine
