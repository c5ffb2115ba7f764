// LayerMask: a set of layers as 32 bits, and the project's layer names.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : _value(mask) {}
    constexpr operator int() const { return _value; }
    constexpr int value() const { return _value; }
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (uint32_t(_value) >> layer) & 1u; }

    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names are left out.
    static int GetMask(std::initializer_list<std::string_view> names);

private:
    int _value = 0;
};

}  // namespace Engine
