// AnimationPose: the property values one animated object receives in a frame, gathered from one
// or more weighted clip samples (a crossfade gives each clip its weight) and then written out.
// A property sampled by several clips gets their weighted mean; one sampled by a single clip
// gets that clip's value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Engine {

class AnimationPose {
public:
    enum class Channel : uint8_t {
        PositionX, PositionY, PositionZ,
        RotationX, RotationY, RotationZ,
        ScaleX, ScaleY, ScaleZ,
        Active,
        Custom,
    };

    // `property` and `component` only matter for Custom channels.
    void Add(GameObject& target, Channel channel, std::string_view property, std::string_view component, float value,
             float weight);
    // Writes every gathered value to its object and empties the pose. Transforms are written
    // first, custom properties next, active flags last (they run the objects' callbacks).
    void Apply();
    void Clear() { _count = 0; }
    bool empty() const { return _count == 0; }

private:
    struct Entry {
        Ref<GameObject> target;
        Channel channel = Channel::Custom;
        std::string property;
        std::string component;
        float sum = 0;
        float weight = 0;
        bool done = false;
        float value() const { return weight > 0 ? sum / weight : sum; }
    };
    void ApplyTarget(size_t first);

    std::vector<Entry> _entries;  // the first _count are in use; the rest keep their strings' storage
    size_t _count = 0;
};

}  // namespace Engine
