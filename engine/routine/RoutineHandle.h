#pragma once

#include <cstdint>

namespace Engine {

// Names one started routine; empty when default-constructed. Stopping a routine that has already
// ended (or was never started) does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(uint32_t index, uint32_t generation) : _index(index), _generation(generation) {}
    explicit operator bool() const { return _index != 0; }
    bool operator==(const RoutineHandle&) const = default;
    uint32_t Index() const { return _index; }
    uint32_t Generation() const { return _generation; }

private:
    uint32_t _index = 0;
    uint32_t _generation = 0;
};

}  // namespace Engine
