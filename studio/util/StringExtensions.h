// StringExtensions: record decoding from JSON and the text helpers the studio's tools share.
//
// Records declare their fields once, as everything else in the engine does:
//   template <class A> void Serialize(A& a) { a.Field("ability_type", ability_type); ... }
// and DecodeTo, EncodeToJsonClass and Obj2String run that declaration through their archives
// (JsonFieldDecoder, JsonFieldEncoder, FieldTextWriter), which document the per-type rules.
//
// Text is UTF-8 throughout. Where a helper is defined on characters it counts Unicode code
// points (Short, ReplaceChar), except where UTF-16 is the point of it (the Base64 pair, UTF8,
// Unicode), whose results must match what the studio's older tools wrote.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>

#include "studio/util/FieldTextWriter.h"
#include "studio/util/JsonFieldDecoder.h"
#include "studio/util/JsonFieldEncoder.h"
#include "studio/util/ValueText.h"

namespace Quillfern::Util {

class StringExtensions final {
public:
    StringExtensions() = delete;

    // False, logging "Not JsonClass!!!", when the node is missing or is not a JSON object;
    // otherwise every declared field is read (see JsonFieldDecoder) and the result is true.
    template <class T>
    static bool DecodeTo(const nlohmann::json* node, T& o) {
        if (!IsJsonClass(node)) return false;
        JsonFieldDecoder decoder(*node);
        o.Serialize(decoder);
        return true;
    }

    // A JSON object of the record's bool, int32, float, double and non-empty string fields.
    template <class T>
    static nlohmann::json EncodeToJsonClass(const T& o) {
        nlohmann::json out = nlohmann::json::object();
        JsonFieldEncoder encoder(out);
        // Serialize is declared non-const for the readers' sake; the encoder only reads.
        const_cast<T&>(o).Serialize(encoder);
        return out;
    }

    // Lower-case hexadecimal MD5 of the text's UTF-8 bytes, always 32 digits.
    static std::string Md5Sum(std::string_view strToEncrypt);

    // Base64 of the text's UTF-16LE bytes, the form of the save files' names and contents.
    static std::string EncodeToBase64(std::string_view txt);
    // The reverse; "" with a logged error when the input is not Base64 or does not hold whole
    // UTF-16 code units. Unpaired surrogates come back as U+FFFD.
    static std::string DecodeFromBase64(std::string_view base64);

    // snake_case to PascalCase: "ability_type" -> "AbilityType". Only ASCII letters change case;
    // every '_' goes, and the character after it is upper-cased.
    static std::string ConvertClassString(std::string_view inValue);

    // The first `length` code points and "...", when the text is longer; a negative length
    // counts as 0.
    static std::string Short(std::string_view o, int length);

    // The record's text (ValueText) and "\n", then "name:value\n" per declared field.
    template <class T>
    static std::string Obj2String(const T& o) {
        std::string text = ValueText::Of(o) + "\n";
        FieldTextWriter writer(text);
        const_cast<T&>(o).Serialize(writer);
        return text;
    }

    // Printable ASCII (32 to 126) as it is; every other UTF-16 code unit as "\u" and four
    // lower-case hex digits, so "한" is "\ud55c" and an emoji is its two surrogates.
    static std::string UTF8(std::string_view str);
    // The reverse of UTF8: every "\u" and four hex digits (either case) becomes its character,
    // escaped surrogate pairs included; anything else, a stray backslash too, stays as it is.
    static std::string Unicode(std::string_view o);

    template <std::ranges::input_range Range>
    static std::string Join(const Range& list, std::string_view delemiter) {
        std::string text;
        bool first = true;
        for (const auto& item : list) {
            if (!first) text += delemiter;
            text += ValueText::Of(item);
            first = false;
        }
        return text;
    }

    // Each code point mapped through the callback, which gives its replacement or nothing to drop
    // it. The callback sees the code points from the last to the first.
    static std::string ReplaceChar(std::string_view value,
                                   const std::function<std::optional<char32_t>(char32_t)>& callback);

private:
    static bool IsJsonClass(const nlohmann::json* node);
};

}  // namespace Quillfern::Util
