// The text forms of enumerations: one table per enumeration, read both ways.
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

namespace Engine::EnumText {

template <class E, size_t N>
std::string_view Name(const std::pair<E, std::string_view> (&table)[N], E value) {
    for (const auto& [v, name] : table)
        if (v == value) return name;
    return {};
}

template <class E, size_t N>
bool Value(const std::pair<E, std::string_view> (&table)[N], std::string_view text, E& out) {
    for (const auto& [v, name] : table)
        if (name == text) {
            out = v;
            return true;
        }
    return false;
}

}  // namespace Engine::EnumText
