// BufferedValue<T>: a value that remembers whether it changed since the last Confirm, so a
// consumer can apply it only when needed (a view refreshing a label, a save marking itself dirty).
// Equality is T's operator==.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/NumberFormat.h"
#include "engine/serialize/FieldTraits.h"

namespace Quillfern::Util {

template <class T>
class BufferedValue {
public:
    // A new value has not been seen by anyone yet, so it starts changed.
    explicit BufferedValue(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }
    void SetValue(T value) {
        if (_value == value) return;
        _value = std::move(value);
        _isChanged = true;
    }

    bool IsChanged() const { return _isChanged; }
    void SetIsChanged(bool changed) { _isChanged = changed; }

    const T& Confirm() {
        _isChanged = false;
        return _value;
    }

    // "<value>, <True|False>", the booleans written as the game's log lines expect them.
    std::string ToString() const { return Text(_value) + ", " + (_isChanged ? "True" : "False"); }

private:
    static std::string Text(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_arithmetic_v<T>) {
            return Engine::NumberFormat::Format("{0}", value);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (Engine::NamedEnum<T>) {
            return std::string(ToString(value));
        } else if constexpr (std::is_enum_v<T>) {
            return Engine::NumberFormat::Format("{0}", static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (requires { value.ToString(); }) {
            return std::string(value.ToString());
        } else {
            std::ostringstream out;
            out << value;
            return out.str();
        }
    }

    T _value;
    bool _isChanged = true;
};

}  // namespace Quillfern::Util
