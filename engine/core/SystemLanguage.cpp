/*
 * Two constant tables, searched from the top, turn language values into names and two-letter
 * locale codes into language values. Chinese is settled before the code table is consulted,
 * because its script depends on the rest of the locale name.
 */
#include "engine/core/SystemLanguage.h"

#include <array>
#include <utility>

namespace Engine {

namespace {
// The size is explicit: a new row needs a larger count, and a count above the number of rows would
// add zero-filled entries that the searches also visit.
constexpr std::array<std::pair<SystemLanguage, std::string_view>, 17> kNames{{
    {SystemLanguage::Unknown, "Unknown"},
    {SystemLanguage::Chinese, "Chinese"},
    {SystemLanguage::English, "English"},
    {SystemLanguage::French, "French"},
    {SystemLanguage::German, "German"},
    {SystemLanguage::Indonesian, "Indonesian"},
    {SystemLanguage::Italian, "Italian"},
    {SystemLanguage::Japanese, "Japanese"},
    {SystemLanguage::Korean, "Korean"},
    {SystemLanguage::Portuguese, "Portuguese"},
    {SystemLanguage::Russian, "Russian"},
    {SystemLanguage::Spanish, "Spanish"},
    {SystemLanguage::Thai, "Thai"},
    {SystemLanguage::Turkish, "Turkish"},
    {SystemLanguage::Vietnamese, "Vietnamese"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional"},
}};

constexpr std::array<std::pair<std::string_view, SystemLanguage>, 14> kCodes{{
    {"en", SystemLanguage::English},
    {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},
    {"id", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},
    {"pt", SystemLanguage::Portuguese},
    {"ru", SystemLanguage::Russian},
    {"es", SystemLanguage::Spanish},
    {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},
    {"vi", SystemLanguage::Vietnamese},
    {"zh", SystemLanguage::ChineseSimplified},
}};
}  // namespace

std::string_view ToString(SystemLanguage language) {
    for (const auto& [value, name] : kNames)
        if (value == language) return name;
    return "Unknown";
}

SystemLanguage LanguageFromLocale(std::string_view locale) {
    // A shorter locale is not an error: "C" stays "C", matches no code and ends as Unknown.
    const std::string_view code = locale.substr(0, 2);
    if (code == "zh") {
        // The markers are case-sensitive and may stand anywhere in the name. "zh_TW.UTF-8" and
        // "zh-Hant" give ChineseTraditional, while "zh_CN" or a bare "zh" falls back to
        // ChineseSimplified.
        const bool traditional = locale.find("TW") != std::string_view::npos ||
                                 locale.find("HK") != std::string_view::npos ||
                                 locale.find("Hant") != std::string_view::npos;
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    for (const auto& [prefix, value] : kCodes)
        if (code == prefix) return value;
    return SystemLanguage::Unknown;
}

}  // namespace Engine
