// TextCodec: conversions between our UTF-8 strings, Unicode code points and UTF-16 code units.
//
// Save files and a few text helpers work on UTF-16 (the encoding the studio's file names and
// escapes were defined in), while everything else in the code base is UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace Quillfern::Util {

class TextCodec final {
public:
    TextCodec() = delete;

    static constexpr char32_t REPLACEMENT_CHARACTER = U'\uFFFD';

    // Malformed input never fails: each maximal ill-formed subsequence (a stray continuation byte,
    // an overlong or surrogate form, a value past U+10FFFF, a truncated sequence) becomes one
    // U+FFFD, the substitution practice Unicode recommends and .NET follows.
    static std::u32string DecodeUtf8(std::string_view utf8);
    static void AppendUtf8(std::string& out, char32_t codePoint);
    static std::string EncodeUtf8(std::u32string_view codePoints);

    // Code points past the BMP become surrogate pairs; surrogate or out-of-range code points, which
    // DecodeUtf8 never yields, become U+FFFD.
    static std::u16string ToUtf16(std::u32string_view codePoints);
    // An unpaired surrogate becomes U+FFFD.
    static std::u32string FromUtf16(std::u16string_view units);
};

}  // namespace Quillfern::Util
