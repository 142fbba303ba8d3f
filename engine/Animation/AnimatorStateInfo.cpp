/*
 * Matches a state snapshot against a name by hash.
 */
#include "engine/Animation/AnimatorStateInfo.h"

#include "engine/Animation/Animator.h"

namespace Engine {

bool AnimatorStateInfo::IsName(const std::string& name) const {
    const int hash = Animator::StringToHash(name);
    // 0 is the unset default of both hashes, so it must not match.
    return hash != 0 && (hash == shortNameHash || hash == fullPathHash);
}

} // namespace Engine
