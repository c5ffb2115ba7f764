// Base64: the standard alphabet with '=' padding (RFC 4648), as the save files are written.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quillfern::Util {

class Base64 final {
public:
    Base64() = delete;

    static std::string Encode(std::span<const std::uint8_t> bytes);
    // Whitespace is skipped, as .NET's reader skips it, so hand-edited save files still load.
    // False, with `bytes` left in any state, for any other character outside the alphabet, a length
    // that is not a multiple of four, or padding anywhere but in the last one or two places.
    static bool Decode(std::string_view text, std::vector<std::uint8_t>& bytes);
};

}  // namespace Quillfern::Util
