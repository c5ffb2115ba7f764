/*
 * Code points are the hub between UTF-8 and UTF-16: each encoding has one function into code
 * points and one out of them, and callers chain the two they need. Whatever cannot be represented
 * is replaced by U+FFFD, so no conversion reports failure and each result is well formed. The
 * functions share no state.
 */
#include "studio/util/TextCodec.h"

namespace Quillfern::Util {

namespace {

// Continuation bytes have the bit form 10xxxxxx, so only the top two bits are compared.
constexpr bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }
constexpr bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }
constexpr bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

std::u32string TextCodec::DecodeUtf8(std::string_view utf8) {
    std::u32string out;
    // A code point takes at least one byte, so the byte count is an upper bound.
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i++]);
        if (lead < 0x80) {
            out.push_back(lead);
            continue;
        }
        size_t more = 0;
        char32_t value = 0;
        // The second byte's range also rules out overlong forms, surrogates and values past U+10FFFF.
        unsigned char low = 0x80, high = 0xBF;
        // 0xC0 and 0xC1 are left out because they could only begin overlong forms. They reach the
        // last branch, as do stray continuation bytes and leads above 0xF4.
        if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1;
            value = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2;
            value = lead & 0x0F;
            // After E0, a second byte below A0 would spell a value under U+0800; after ED, one
            // above 9F would spell a surrogate.
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3;
            value = lead & 0x07;
            // After F0, a second byte below 90 would spell a value under U+10000; after F4, one
            // above 8F would pass U+10FFFF.
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            out.push_back(REPLACEMENT_CHARACTER);
            continue;
        }
        bool complete = true;
        for (size_t k = 0; k < more; ++k) {
            const auto byte = i < utf8.size() ? static_cast<unsigned char>(utf8[i]) : 0;
            const bool fits = i < utf8.size() && (k == 0 ? byte >= low && byte <= high : IsContinuation(byte));
            // The byte that does not fit is not consumed, so the outer loop reads it as a new
            // lead: E2 82 41 gives U+FFFD and then 'A'.
            if (!fits) {
                complete = false;
                break;
            }
            // Each continuation byte adds six bits: ED 95 9C goes 0xD, 0x355, 0xD55C.
            value = (value << 6) | (byte & 0x3F);
            ++i;
        }
        out.push_back(complete ? value : REPLACEMENT_CHARACTER);
    }
    return out;
}

void TextCodec::AppendUtf8(std::string& out, char32_t c) {
    // Replacing before the length is chosen makes the substitute take the ordinary three-byte
    // branch, as EF BF BD.
    if (c > 0x10FFFF || IsSurrogate(c)) c = REPLACEMENT_CHARACTER;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string TextCodec::EncodeUtf8(std::u32string_view codePoints) {
    std::string out;
    // One byte per code point is the least needed; the string grows for text beyond ASCII.
    out.reserve(codePoints.size());
    for (char32_t c : codePoints) AppendUtf8(out, c);
    return out;
}

std::u16string TextCodec::ToUtf16(std::u32string_view codePoints) {
    std::u16string out;
    out.reserve(codePoints.size());
    for (char32_t c : codePoints) {
        if (c > 0x10FFFF || IsSurrogate(c)) c = REPLACEMENT_CHARACTER;
        if (c < 0x10000) {
            out.push_back(static_cast<char16_t>(c));
        } else {
            // The 20-bit offset is split into two halves of ten bits: U+1F600 has offset 0xF600,
            // giving D83D and DE00.
            const char32_t offset = c - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
        }
    }
    return out;
}

std::u32string TextCodec::FromUtf16(std::u16string_view units) {
    std::u32string out;
    out.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        // Testing i + 1 keeps a high surrogate at the very end from reading past the text. When no
        // low surrogate follows, only this unit is replaced and the next is handled on its own.
        if (IsHighSurrogate(unit) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            out.push_back(0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else {
            out.push_back(IsSurrogate(unit) ? REPLACEMENT_CHARACTER : unit);
        }
    }
    return out;
}

}  // namespace Quillfern::Util
