/*
 * Turns a clip's curves into pose entries. Bind looks up the object for each binding's path, and
 * Sample evaluates the curves at one time and adds the weighted values to an AnimationPose,
 * leaving the objects untouched. The two are tied by index: bound[i] belongs to _curves[i], so a
 * bound list has to be made again once the curves change.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <string>

#include "engine/core/Transform.h"

namespace Engine {

namespace {

enum class Kind { Position, Rotation, Scale, Active, Custom };

Kind KindOf(const std::string& property) {
    if (property == "position") return Kind::Position;
    if (property == "rotation") return Kind::Rotation;
    if (property == "scale") return Kind::Scale;
    if (property == "active") return Kind::Active;
    return Kind::Custom;
}

float LastKey(const AnimationCurve& c) { return c.length() ? c.keys().back().time : 0.f; }

}  // namespace

// A positive set length wins. Otherwise the latest final key of the eight curves of each binding
// counts: final keys at 0.25 and 0.5 give 0.5, and a clip without keys gives 0.
float AnimationClip::length() const {
    if (_length > 0) return _length;
    float last = 0;
    for (const AnimationClipBinding& b : _curves)
        for (const AnimationCurve* c : {&b.curve, &b.x, &b.y, &b.z, &b.r, &b.g, &b.b, &b.a})
            last = std::max(last, LastKey(*c));
    return last;
}

std::vector<Ref<GameObject>> AnimationClip::Bind(GameObject& root) const {
    std::vector<Ref<GameObject>> bound;
    bound.reserve(_curves.size());
    for (const AnimationClipBinding& b : _curves) {
        if (b.path.empty()) {
            bound.emplace_back(&root);
            continue;
        }
        Transform* t = root.transform().Find(b.path);
        // A path that finds nothing still adds an empty entry, which keeps the indices in step
        // with _curves.
        bound.emplace_back(t ? &t->gameObject() : nullptr);
    }
    return bound;
}

void AnimationClip::Sample(float time, const std::vector<Ref<GameObject>>& bound, AnimationPose& pose,
                           float weight) const {
    using Channel = AnimationPose::Channel;
    std::string channelName;
    for (size_t i = 0; i < _curves.size() && i < bound.size(); ++i) {
        GameObject* go = bound[i].get();
        if (!go) continue;
        const AnimationClipBinding& b = _curves[i];
        const Kind kind = KindOf(b.property);
        if (kind == Kind::Active) {
            if (b.curve.length()) pose.Add(*go, Channel::Active, {}, {}, b.curve.Evaluate(time), weight);
            continue;
        }
        if (kind == Kind::Custom) {
            if (b.curve.length()) pose.Add(*go, Channel::Custom, b.property, b.component, b.curve.Evaluate(time), weight);
            static const char* const names[] = {"x", "y", "z", "r", "g", "b", "a"};
            const AnimationCurve* channels[] = {&b.x, &b.y, &b.z, &b.r, &b.g, &b.b, &b.a};
            for (size_t c = 0; c < std::size(channels); ++c) {
                if (!channels[c]->length()) continue;
                // Property "color" with channel "r" becomes "color.r", the name the component's
                // setter receives.
                channelName.assign(b.property).append(".").append(names[c]);
                pose.Add(*go, Channel::Custom, channelName, b.component, channels[c]->Evaluate(time), weight);
            }
            continue;
        }
        // The X, Y and Z channels are declared in a row, so first + axis picks the right one.
        const int first = kind == Kind::Position ? static_cast<int>(Channel::PositionX)
                          : kind == Kind::Rotation ? static_cast<int>(Channel::RotationX)
                                                   : static_cast<int>(Channel::ScaleX);
        const AnimationCurve* axes[] = {&b.x, &b.y, &b.z};
        for (int axis = 0; axis < 3; ++axis) {
            // An axis's own curve goes before the shared one; with neither, nothing is added.
            const AnimationCurve& c = axes[axis]->length() ? *axes[axis] : b.curve;
            if (c.length()) pose.Add(*go, static_cast<Channel>(first + axis), {}, {}, c.Evaluate(time), weight);
        }
    }
}

}  // namespace Engine
