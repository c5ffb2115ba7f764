#pragma once

#include <string_view>

namespace Engine {

enum class SystemLanguage {
    Unknown = -1,
    Chinese = 6,
    English = 10,
    French = 14,
    German = 15,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Portuguese = 28,
    Russian = 30,
    Spanish = 34,
    Thai = 36,
    Turkish = 37,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
};

std::string_view ToString(SystemLanguage language);
// From a locale name such as "ko_KR.UTF-8" or "zh_TW"; Unknown when it names no language we list.
SystemLanguage LanguageFromLocale(std::string_view locale);

}  // namespace Engine
