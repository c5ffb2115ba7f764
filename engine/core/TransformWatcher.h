// TransformWatcher: hears when a watched transform starts to differ from what the watcher last
// saw. A transform reports the first change (its own, or a parent's) after each
// SetHasChanged(false), with the tag the watcher gave it; the physics world watches the
// transforms that carry colliders so that its sync visits only what moved.
#pragma once

namespace Engine {

class TransformWatcher {
public:
    virtual ~TransformWatcher() = default;
    virtual void TransformChanged(int tag) = 0;
};

}  // namespace Engine
