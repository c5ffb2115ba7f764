/*
 * Converts the output choice to and from its name through one table indexed by enum value, so the
 * table must keep the enum's order.
 */
#include "engine/audio/AudioBackendKind.h"

#include <array>

namespace Engine {

namespace {
constexpr std::array<std::string_view, 3> kNames{"Auto", "Null", "OpenAL"};
}  // namespace

std::string_view ToString(AudioBackendKind value) {
    const auto index = static_cast<size_t>(value);
    // An out-of-range value reads as "Auto".
    return index < kNames.size() ? kNames[index] : kNames[0];
}

bool Parse(std::string_view text, AudioBackendKind& out) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == text) {
            out = static_cast<AudioBackendKind>(i);
            return true;
        }
    // An unknown name leaves `out` untouched.
    return false;
}

}  // namespace Engine
