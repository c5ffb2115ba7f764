// EnumUtil: random picks among an enumeration's declared values.
//
// C++ cannot list an enumeration's values, so an enumeration that takes part declares them next
// to its ToString and Parse, and may name itself for messages (otherwise its type name is used):
//
//   enum class Element { Fire, Water, Grass };
//   constexpr std::array<Element, 3> EnumValues(Element) { return {Element::Fire, Element::Water, Element::Grass}; }
//   constexpr std::string_view EnumName(Element) { return "Element"; }
//
// EnumValues may return any indexable sized range (a std::array or a std::span<const E>).
#pragma once

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string>
#include <type_traits>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "studio/util/TypeName.h"

namespace Quillfern::Util {

class EnumUtil final {
public:
    EnumUtil() = delete;

    // Draws give up after this many picks that all fell on ignored values.
    static constexpr int kMaxIgnoredDraws = 20;

    // One declared value, uniformly; E{} (logged) when the enumeration declares none.
    template <class E>
    static E GetRandomValue() {
        static_assert(std::is_enum_v<E>, "EnumUtil works on enumerations");
        const auto values = EnumValues(E{});
        const auto count = static_cast<int>(std::size(values));
        if (count == 0) {
            LogNoValue<E>();
            return E{};
        }
        return values[static_cast<size_t>(Engine::Random::Range(0, count))];
    }

    template <class E>
    static E GetRandomValueWithIgnoreValue(E ignoreValue) {
        return GetRandomValueWithIgnoreValues<E>(std::span<const E>(&ignoreValue, 1));
    }

    // A declared value outside `ignoreValues`; E{} (logged) when none came up in
    // kMaxIgnoredDraws picks.
    template <class E>
    static E GetRandomValueWithIgnoreValues(std::span<const E> ignoreValues) {
        if (std::size(EnumValues(E{})) != 0) {
            for (int draw = 0; draw < kMaxIgnoredDraws; ++draw) {
                const E value = GetRandomValue<E>();
                if (std::find(ignoreValues.begin(), ignoreValues.end(), value) == ignoreValues.end()) return value;
            }
        }
        LogNoValue<E>();
        return E{};
    }
    template <class E>
    static E GetRandomValueWithIgnoreValues(std::initializer_list<E> ignoreValues) {
        return GetRandomValueWithIgnoreValues<E>(std::span<const E>(ignoreValues.begin(), ignoreValues.size()));
    }

    template <class E>
    static std::string Name() {
        if constexpr (requires { EnumName(E{}); })
            return std::string(EnumName(E{}));
        else
            return TypeName::Of<E>();
    }

private:
    template <class E>
    static void LogNoValue() {
        Engine::Debug::LogError("[EnumUtil.GetRandomValue] 해당 enum 은 값이 하나도 없습니다. enum: " + Name<E>());
    }
};

}  // namespace Quillfern::Util
