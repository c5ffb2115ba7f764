// ValueText: how the text helpers (Join, Obj2String) show a value, close to what C#'s ToString
// gave the content and log readers they were written for: floats in their shortest round-trip
// form ("0.1", "1E+15"), booleans as "True" / "False", enumerations by name when they have one.
#pragma once

#include <concepts>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/NumberFormat.h"
#include "engine/serialize/FieldTraits.h"
#include "studio/util/TypeName.h"

namespace Quillfern::Util {

class ValueText final {
public:
    ValueText() = delete;

    // Anything without a text form of its own (a ToString() member or an operator<<) shows as its
    // type's name (TypeName).
    template <class T>
    static std::string Of(const T& value) {
        if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
            return value != nullptr ? std::string(value) : std::string();
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_same_v<T, char>) {
            return std::string(1, value);
        } else if constexpr (std::is_integral_v<T>) {
            return std::to_string(value);
        } else if constexpr (std::is_same_v<T, float>) {
            return Engine::NumberFormat::Format("{0}", value);
        } else if constexpr (std::is_floating_point_v<T>) {
            return Engine::NumberFormat::Format("{0}", static_cast<double>(value));
        } else if constexpr (Engine::NamedEnum<T>) {
            return std::string(ToString(value));
        } else if constexpr (std::is_enum_v<T>) {
            return std::to_string(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (requires { { value.ToString() } -> std::convertible_to<std::string>; }) {
            return value.ToString();
        } else if constexpr (requires(std::ostream& out) { out << value; }) {
            std::ostringstream out;
            out << value;
            return out.str();
        } else {
            return TypeName::Of<T>();
        }
    }
};

}  // namespace Quillfern::Util
