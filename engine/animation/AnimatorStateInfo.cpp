/*
 * Tests a reported state's name or tag by comparing hashes.
 */
#include "engine/animation/AnimatorStateInfo.h"

#include "engine/animation/AnimationHash.h"

namespace Engine {

bool AnimatorStateInfo::IsName(std::string_view text) const {
    // Both hashes at 0 mark an info without a state, which matches no text.
    if (shortNameHash == 0 && fullPathHash == 0) return false;
    const int hash = AnimationHash(text);
    return hash == shortNameHash || hash == fullPathHash;
}

bool AnimatorStateInfo::IsTag(std::string_view text) const {
    return (shortNameHash != 0 || fullPathHash != 0) && AnimationHash(text) == tagHash;
}

}  // namespace Engine
