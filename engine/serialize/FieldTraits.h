// FieldTraits: what kind of serialized field a C++ type is, for the archives.
#pragma once

#include <array>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsStdArray : std::false_type {};
template <class T, size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

// An enumeration with a text form: ToString(E) and Parse(text, E&) found next to it.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e, std::string_view text) {
    { ToString(e) } -> std::convertible_to<std::string_view>;
    { Parse(text, e) } -> std::convertible_to<bool>;
};

// A plain record (or a component) that declares its fields with Serialize.
template <class T, class A>
concept SerializableWith = requires(T& t, A& a) { t.Serialize(a); };

}  // namespace Engine
