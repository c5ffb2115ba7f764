// Connection: what Event::Add hands back, so the subscriber can detach later.
#pragma once

#include <cstdint>

namespace Engine {

class Connection {
public:
    Connection() = default;
    explicit Connection(uint64_t id) : _id(id) {}
    bool Connected() const { return _id != 0; }
    uint64_t Id() const { return _id; }
    bool operator==(const Connection&) const = default;

private:
    uint64_t _id = 0;
};

}  // namespace Engine
