#pragma once
#include <string>

namespace Engine {

/// What an animator's layer plays now.
struct AnimatorStateInfo {
    int shortNameHash = 0;
    int fullPathHash = 0; ///< hash of "Base Layer.<state name>"
    /// Whole part: completed loops (or past the end for a clip that does not loop).
    float normalizedTime = 0.0f;
    float length = 0.0f; ///< seconds of the state's clip
    float speed = 1.0f;
    bool loop = false;

    bool IsName(const std::string& name) const;
};

} // namespace Engine
