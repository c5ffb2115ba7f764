/*
 * Reports errors under the place being read, and holds reference resolvers back until ResolveAll
 * runs them, each with the place saved when it was deferred.
 */
#include "engine/serialize/ReadContext.h"

#include "engine/core/Debug.h"

namespace Engine {

std::string ReadContext::Place() const {
    std::string out;
    for (const std::string& part : _place) {
        if (!out.empty() && part.front() != '[' && part.front() != '(') out += '.';
        out += part;
    }
    return out.empty() ? "(root)" : out;
}

void ReadContext::Error(std::string_view message) {
    ++_errors;
    Debug::LogError(_file + ": " + Place() + ": " + std::string(message));
}

void ReadContext::Defer(std::function<void(ReadContext&)> resolve) { _deferred.push_back({_place, std::move(resolve)}); }

void ReadContext::ResolveAll() {
    // The list is moved out first, so a resolver that calls Defer adds to _deferred for a later
    // ResolveAll and leaves this loop undisturbed.
    auto pending = std::move(_deferred);
    _deferred.clear();
    const auto saved = _place;
    for (Deferred& d : pending) {
        _place = d.place;
        d.resolve(*this);
    }
    _place = saved;
}

}  // namespace Engine
