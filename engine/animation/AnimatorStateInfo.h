// What an animator reports about a state it plays: names and tag (as ids and as text), the
// normalised time (the integer part counts completed loops; it keeps growing past 1 for every
// state, clamped or looping), the length in seconds at speed 1, the speeds and the loop flag.
// A default-constructed info names no state.
#pragma once

#include <string>
#include <string_view>

namespace Engine {

class AnimatorStateInfo {
public:
    // True for the state's own name or "Base Layer.<name>".
    bool IsName(std::string_view name) const;
    bool IsTag(std::string_view tag) const;

    int fullPathHash = 0;
    int shortNameHash = 0;
    int tagHash = 0;
    std::string name;
    std::string tag;
    float normalizedTime = 0;
    float length = 0;
    float speed = 1;
    float speedMultiplier = 1;
    bool loop = false;
};

}  // namespace Engine
