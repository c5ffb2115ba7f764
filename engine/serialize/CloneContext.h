// CloneContext: the original-to-clone map of one Instantiate, used to point references inside the
// cloned tree at the clones; references to anything outside keep their target.
#pragma once

#include <unordered_map>

namespace Engine {

class Object;

class CloneContext {
public:
    void Map(const Object* original, Object* clone) { _map[original] = clone; }
    Object* Remap(Object* original) const {
        auto it = _map.find(original);
        return it == _map.end() ? original : it->second;
    }

private:
    std::unordered_map<const Object*, Object*> _map;
};

}  // namespace Engine
