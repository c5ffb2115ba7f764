// Event<Args...>: a multicast callback list, the engine's form of a C# event.
//
//   Event<int> LevelUpEvent;
//   Connection c = unit.LevelUpEvent.Add([](int level) { ... });
//   unit.LevelUpEvent.Invoke(3);
//   unit.LevelUpEvent.Remove(c);
//
// Invoke walks a snapshot of the handlers taken when it starts: a handler may add or remove
// handlers (itself included) while it runs; the change applies from the next Invoke on.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Connection.h"

namespace Engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Connection Add(Handler handler) {
        if (!handler) return {};
        Writable().push_back({++_nextId, std::move(handler)});
        return Connection(_nextId);
    }

    void Remove(Connection connection) {
        if (!_handlers || !connection.Connected()) return;
        auto& list = Writable();
        std::erase_if(list, [&](const Entry& e) { return e.id == connection.Id(); });
    }

    void Clear() { _handlers.reset(); }
    bool Empty() const { return !_handlers || _handlers->empty(); }
    size_t Count() const { return _handlers ? _handlers->size() : 0; }

    void Invoke(Args... args) const {
        if (!_handlers) return;
        std::shared_ptr<const std::vector<Entry>> snapshot = _handlers;
        for (const Entry& e : *snapshot) e.handler(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry {
        uint64_t id;
        Handler handler;
    };

    // Copy on write: a running Invoke keeps its own reference to the old list.
    std::vector<Entry>& Writable() {
        if (!_handlers)
            _handlers = std::make_shared<std::vector<Entry>>();
        else if (_handlers.use_count() > 1)
            _handlers = std::make_shared<std::vector<Entry>>(*_handlers);
        return *_handlers;
    }

    std::shared_ptr<std::vector<Entry>> _handlers;
    uint64_t _nextId = 0;
};

}  // namespace Engine
