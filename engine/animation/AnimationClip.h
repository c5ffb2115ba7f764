// AnimationClip: a settings asset of property curves over time (content/Animations/<name>.json).
//   {"length": 0.5, "loop": false, "curves": [
//       {"path": "", "property": "scale", "curve": [[0, 0, 0, 0], [0.5, 1, 0, 0]]},
//       {"path": "Badge", "property": "active", "curve": [[0, 0], [0.25, 1]]}]}
// Its length is `length` when set, else the time of its last key. `loop` is the wrap of a legacy
// Animation whose wrap mode is Default; animator states and timelines say their own.
#pragma once

#include <vector>

#include "engine/animation/AnimationClipBinding.h"
#include "engine/animation/AnimationPose.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Engine {

class AnimationClip : public ScriptableObject {
public:
    float length() const;
    void SetLength(float seconds) { _length = seconds; }
    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    std::vector<AnimationClipBinding>& curves() { return _curves; }
    const std::vector<AnimationClipBinding>& curves() const { return _curves; }

    // The object of each binding below `root` (empty where the path names none), for Sample.
    std::vector<Ref<GameObject>> Bind(GameObject& root) const;
    // Adds the values of every curve at `time` (seconds, clamped to the keys) to the pose.
    void Sample(float time, const std::vector<Ref<GameObject>>& bound, AnimationPose& pose, float weight) const;

    template <class A>
    void Serialize(A& a) {
        a.Field("length", _length);
        a.Field("loop", _loop);
        a.Field("curves", _curves);
    }

private:
    float _length = 0;
    bool _loop = false;
    std::vector<AnimationClipBinding> _curves;
};

}  // namespace Engine
