// CollectionExtensions: bounds-checked list access and text-to-number conversion that never
// throws, for design data and preference values that may be missing or hand-edited.
//
// The number readers follow .NET's TryParse with the invariant culture, because the content was
// authored against it: the whole text must be the number, except for leading and trailing white
// space (tab, line feed, vertical tab, form feed, carriage return, space).
//   - integers: an optional '+' or '-', then decimal digits; out of the type's range fails
//     (so does "-1" for an unsigned type, though "-0" is 0).
//   - float and double: an optional sign, digits with ',' group separators allowed after the
//     first digit before the point, an optional '.' fraction (either side may be empty, not
//     both) and an optional exponent; "Infinity", "-Infinity" and "NaN" in any letter case.
//     A value too large for the type is infinity and one too small is zero, as in .NET Core.
//   - bool: "true" or "false" in any letter case.
#pragma once

#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Random.h"

namespace Quillfern::Util {

class CollectionExtensions final {
public:
    CollectionExtensions() = delete;

    // value is reset to the element type's default first, so a failed look-up never leaves a
    // stale value behind. A null list is a missing one.
    template <class List>
    static bool TryGetValue(const List* list, int index, typename List::value_type& value) {
        value = typename List::value_type{};
        if (list == nullptr || IsOutOfRange(*list, index)) return false;
        value = (*list)[static_cast<size_t>(index)];
        return true;
    }
    template <class List>
    static bool TryGetValue(const List& list, int index, typename List::value_type& value) {
        return TryGetValue(&list, index, value);
    }

    template <std::ranges::sized_range C>
    static bool IsNullOrEmpty(const C* collection) {
        return collection == nullptr || std::ranges::empty(*collection);
    }
    template <std::ranges::sized_range C>
        requires(!std::is_convertible_v<const C&, std::string_view>)
    static bool IsNullOrEmpty(const C& collection) {
        return std::ranges::empty(collection);
    }
    static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
    static bool IsNullOrEmpty(const char* text) { return text == nullptr || *text == '\0'; }

    template <std::ranges::sized_range List>
    static bool IsWithinRange(const List& list, int index) {
        return index >= 0 && static_cast<size_t>(index) < std::ranges::size(list);
    }
    template <std::ranges::sized_range List>
    static bool IsOutOfRange(const List& list, int index) {
        return !IsWithinRange(list, index);
    }

    // The value stored under key, default-constructed and stored first when there is none.
    template <class Map>
    static typename Map::mapped_type& GetOrNew(Map& map, const typename Map::key_type& key) {
        return map.try_emplace(key).first->second;
    }

    template <class T>
        requires std::is_arithmetic_v<T>
    static std::optional<T> TryParse(std::string_view text) {
        if constexpr (std::is_same_v<T, bool>) {
            return ParseBool(text);
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            const std::optional<std::int64_t> v = ParseSigned(text);
            if (!v || *v < std::numeric_limits<T>::min() || *v > std::numeric_limits<T>::max()) return std::nullopt;
            return static_cast<T>(*v);
        } else if constexpr (std::is_integral_v<T>) {
            const std::optional<std::uint64_t> v = ParseUnsigned(text);
            if (!v || *v > std::numeric_limits<T>::max()) return std::nullopt;
            return static_cast<T>(*v);
        } else if constexpr (std::is_same_v<T, float>) {
            return ParseFloat(text);
        } else {
            static_assert(std::is_same_v<T, double>, "only float and double are read as floating point");
            return ParseDouble(text);
        }
    }

    static bool BoolValue(std::string_view o, bool fallback = false) { return TryParse<bool>(o).value_or(fallback); }
    static std::int32_t IntValue(std::string_view o, std::int32_t fallback = 0) {
        return TryParse<std::int32_t>(o).value_or(fallback);
    }
    static float FloatValue(std::string_view o, float fallback = 0) { return TryParse<float>(o).value_or(fallback); }
    static double DoubleValue(std::string_view o, double fallback = 0) {
        return TryParse<double>(o).value_or(fallback);
    }
    static std::int8_t SbyteValue(std::string_view o, std::int8_t fallback = 0) {
        return TryParse<std::int8_t>(o).value_or(fallback);
    }
    static std::int16_t ShortValue(std::string_view o, std::int16_t fallback = 0) {
        return TryParse<std::int16_t>(o).value_or(fallback);
    }
    static std::int64_t LongValue(std::string_view o, std::int64_t fallback = 0) {
        return TryParse<std::int64_t>(o).value_or(fallback);
    }
    static std::uint8_t ByteValue(std::string_view o, std::uint8_t fallback = 0) {
        return TryParse<std::uint8_t>(o).value_or(fallback);
    }
    static std::uint16_t UshortValue(std::string_view o, std::uint16_t fallback = 0) {
        return TryParse<std::uint16_t>(o).value_or(fallback);
    }
    static std::uint32_t UintValue(std::string_view o, std::uint32_t fallback = 0) {
        return TryParse<std::uint32_t>(o).value_or(fallback);
    }
    static std::uint64_t UlongValue(std::string_view o, std::uint64_t fallback = 0) {
        return TryParse<std::uint64_t>(o).value_or(fallback);
    }

    // Every piece between separators, as written (empty pieces included); no pieces for an empty
    // text, since design data writes an empty list that way.
    static std::vector<std::string> ToStringList(std::string_view text, char separator = ',');
    // The pieces read with TryParse; a piece that is not a number (an empty one included) is
    // dropped rather than turned into a made-up 0.
    template <class T>
    static std::vector<T> ToList(std::string_view text, char separator = ',') {
        std::vector<T> values;
        for (const std::string& piece : ToStringList(text, separator))
            if (const std::optional<T> value = TryParse<T>(piece)) values.push_back(*value);
        return values;
    }
    static std::vector<std::int32_t> ToIntList(std::string_view text, char separator = ',') {
        return ToList<std::int32_t>(text, separator);
    }
    static std::vector<std::int64_t> ToLongList(std::string_view text, char separator = ',') {
        return ToList<std::int64_t>(text, separator);
    }
    static std::vector<float> ToFloatList(std::string_view text, char separator = ',') {
        return ToList<float>(text, separator);
    }
    static std::vector<double> ToDoubleList(std::string_view text, char separator = ',') {
        return ToList<double>(text, separator);
    }

    // In place and uniform, drawing from Engine::Random so that a seeded run repeats itself.
    template <std::ranges::random_access_range List>
    static List& FisherYatesShuffle(List& list) {
        const auto begin = std::ranges::begin(list);
        for (auto i = std::ranges::distance(list) - 1; i > 0; --i) {
            const auto j = Engine::Random::Range(0, static_cast<int>(i) + 1);
            std::ranges::iter_swap(begin + i, begin + j);
        }
        return list;
    }
    // A shuffled copy; the list itself keeps its order.
    template <std::ranges::random_access_range List>
    static List Shuffle(const List& list) {
        List copy = list;
        FisherYatesShuffle(copy);
        return copy;
    }

private:
    static std::optional<bool> ParseBool(std::string_view text);
    static std::optional<std::int64_t> ParseSigned(std::string_view text);
    static std::optional<std::uint64_t> ParseUnsigned(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);
};

}  // namespace Quillfern::Util
