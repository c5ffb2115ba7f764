// Md5: the RFC 1321 message digest, for the studio's content checksums. It is not a security
// primitive and must not be used as one.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Quillfern::Util {

class Md5 final {
public:
    Md5() = delete;

    static std::array<std::uint8_t, 16> Digest(std::string_view bytes);
};

}  // namespace Quillfern::Util
