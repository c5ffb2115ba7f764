/*
 * Most helpers here decode UTF-8 to code points, work on those or on their UTF-16 units, and
 * encode the result back to UTF-8. Text taken through TextCodec this way turns malformed bytes
 * into U+FFFD instead of failing. Md5Sum and ConvertClassString work on the bytes directly. No
 * state is kept between calls, and only the JSON check and the Base64 decoder log errors.
 */
#include "studio/util/StringExtensions.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Debug.h"
#include "studio/util/Base64.h"
#include "studio/util/Md5.h"
#include "studio/util/TextCodec.h"

namespace Quillfern::Util {

namespace {

// Only the low four bits count, so callers pass shifted values unmasked: 0xD55C >> 8 is 0xD5,
// which gives '5'.
constexpr char HexDigit(unsigned value) { return "0123456789abcdef"[value & 0x0F]; }

// Takes either letter case; -1 tells EscapeAt that the text is no escape.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The code unit of a "\uXXXX" escape at `at`, or none.
std::optional<char16_t> EscapeAt(std::string_view text, size_t at) {
    // An escape is exactly six bytes, so testing the length first keeps every read below inside
    // the text.
    if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u') return std::nullopt;
    unsigned unit = 0;
    for (size_t i = at + 2; i < at + 6; ++i) {
        const int digit = HexValue(text[i]);
        if (digit < 0) return std::nullopt;
        // "d55c" grows as 0xD, 0xD5, 0xD55, 0xD55C; four digits fit 16 bits, so the cast below
        // loses nothing.
        unit = unit * 16 + static_cast<unsigned>(digit);
    }
    return static_cast<char16_t>(unit);
}

}  // namespace

bool StringExtensions::IsJsonClass(const nlohmann::json* node) {
    // The null test must come first, since is_object() needs a node.
    if (node != nullptr && node->is_object()) return true;
    Engine::Debug::LogError("Not JsonClass!!!");
    return false;
}

std::string StringExtensions::Md5Sum(std::string_view strToEncrypt) {
    std::string hex;
    for (const std::uint8_t byte : Md5::Digest(strToEncrypt)) {
        // High digit first, and a leading zero is kept: 0x0A gives "0a", which holds the width at
        // two digits per byte.
        hex.push_back(HexDigit(byte >> 4));
        hex.push_back(HexDigit(byte));
    }
    return hex;
}

std::string StringExtensions::EncodeToBase64(std::string_view txt) {
    std::vector<std::uint8_t> bytes;
    for (const char16_t unit : TextCodec::ToUtf16(TextCodec::DecodeUtf8(txt))) {
        // Low byte first whatever the machine's byte order: "A" (0x0041) becomes 41 00.
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return Base64::Encode(bytes);
}

std::string StringExtensions::DecodeFromBase64(std::string_view base64) {
    std::vector<std::uint8_t> bytes;
    if (!Base64::Decode(base64, bytes)) {
        Engine::Debug::LogError("[Quillfern.StringExtensions.DecodeFromBase64] not Base64 text");
        return "";
    }
    // Must precede the loop, which reads bytes in pairs and would run past the end on an odd
    // count.
    if (bytes.size() % 2 != 0) {
        Engine::Debug::LogError("[Quillfern.StringExtensions.DecodeFromBase64] odd byte count for UTF-16 text");
        return "";
    }
    std::u16string units;
    units.reserve(bytes.size() / 2);
    for (size_t i = 0; i < bytes.size(); i += 2) units.push_back(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8)));
    return TextCodec::EncodeUtf8(TextCodec::FromUtf16(units));
}

std::string StringExtensions::ConvertClassString(std::string_view inValue) {
    std::string text;
    text.reserve(inValue.size());
    // Starts true so that the first letter is capitalised too. Any character other than '_' clears
    // it, even one without case: "a_1b" gives "A1b".
    bool upper = true;
    for (const char c : inValue) {
        if (c == '_') {
            upper = true;
            continue;
        }
        text.push_back(upper && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
        upper = false;
    }
    return text;
}

std::string StringExtensions::Short(std::string_view o, int length) {
    const std::u32string codePoints = TextCodec::DecodeUtf8(o);
    const size_t keep = static_cast<size_t>(std::max(length, 0));
    // Text that fits comes back byte for byte, without a decode and encode round trip. Otherwise
    // the dots come on top of the limit: "abcdef" at 3 gives "abc...".
    if (codePoints.size() <= keep) return std::string(o);
    return TextCodec::EncodeUtf8(std::u32string_view(codePoints).substr(0, keep)) + "...";
}

std::string StringExtensions::UTF8(std::string_view str) {
    std::string text;
    text.reserve(str.size());
    for (const char16_t unit : TextCodec::ToUtf16(TextCodec::DecodeUtf8(str))) {
        if (unit >= 32 && unit <= 126) {
            text.push_back(static_cast<char>(unit));
            continue;
        }
        text += "\\u";
        // Shifts of 12, 8, 4 and 0 write the most significant digit first.
        for (int shift = 12; shift >= 0; shift -= 4) text.push_back(HexDigit(static_cast<unsigned>(unit >> shift)));
    }
    return text;
}

std::string StringExtensions::Unicode(std::string_view o) {
    std::string text;
    text.reserve(o.size());
    std::u16string pending;
    size_t i = 0;
    while (i < o.size()) {
        if (const std::optional<char16_t> unit = EscapeAt(o, i)) {
            pending.push_back(*unit);
            i += 6;
            continue;
        }
        // Escapes are collected first so that a pair of escaped surrogates becomes one character.
        text += TextCodec::EncodeUtf8(TextCodec::FromUtf16(pending));
        // Without this, the same characters would be written again before the next plain byte.
        pending.clear();
        // Plain bytes are copied one at a time, so multi-byte UTF-8 characters pass through
        // unchanged.
        text.push_back(o[i++]);
    }
    // Escapes that end the text have no plain byte after them to write them out, so they are added
    // here.
    return text + TextCodec::EncodeUtf8(TextCodec::FromUtf16(pending));
}

std::string StringExtensions::ReplaceChar(std::string_view value,
                                          const std::function<std::optional<char32_t>(char32_t)>& callback) {
    const std::u32string codePoints = TextCodec::DecodeUtf8(value);
    std::u32string kept;
    kept.reserve(codePoints.size());
    // Walking backwards fills the result in reverse, which the std::reverse below undoes: dropping
    // 'b' from "abc" collects "ca" and returns "ac".
    for (auto it = codePoints.rbegin(); it != codePoints.rend(); ++it)
        if (const std::optional<char32_t> replacement = callback(*it)) kept.push_back(*replacement);
    std::reverse(kept.begin(), kept.end());
    return TextCodec::EncodeUtf8(kept);
}

}  // namespace Quillfern::Util
