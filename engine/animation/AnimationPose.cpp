/*
 * Gathers weighted property values and writes them out in one go. Add merges samples of the same
 * property into one entry, and Apply writes the weighted means, transforms before custom
 * properties before active flags, then empties the pose. Entries are reused from frame to frame,
 * with _count marking those in use.
 */
#include "engine/animation/AnimationPose.h"

#include "engine/animation/AnimatedPropertyTarget.h"
#include "engine/core/Transform.h"
#include "engine/serialize/SerializedType.h"

namespace Engine {

void AnimationPose::Add(GameObject& target, Channel channel, std::string_view property, std::string_view component,
                        float value, float weight) {
    const Ref<GameObject> ref(&target);
    const bool custom = channel == Channel::Custom;
    for (size_t i = 0; i < _count; ++i) {
        Entry& e = _entries[i];
        // Names are compared for Custom channels alone. Values 2 at weight 0.25 and 4 at weight
        // 0.75 make sum 3.5 and weight 1, so 3.5 is written.
        if (e.target == ref && e.channel == channel && (!custom || (e.property == property && e.component == component))) {
            e.sum += value * weight;
            e.weight += weight;
            return;
        }
    }
    // A reused entry still holds its old data, so each field is set again below, `done` included.
    if (_count == _entries.size()) _entries.emplace_back();
    Entry& e = _entries[_count++];
    e.target = ref;
    e.channel = channel;
    e.property.assign(custom ? property : std::string_view());
    e.component.assign(custom ? component : std::string_view());
    e.sum = value * weight;
    e.weight = weight;
    e.done = false;
}

// Collects the object's transform channels from `first` on, so each setter runs at most once. The
// vectors start from the current values, which keeps axes without an entry as they are.
void AnimationPose::ApplyTarget(size_t first) {
    GameObject* go = _entries[first].target.get();
    if (!go) return;
    Transform& t = go->transform();
    Vector3 position = t.localPosition(), euler, scale = t.localScale();
    bool movePosition = false, moveRotation = false, moveScale = false, readEuler = false;
    for (size_t i = first; i < _count; ++i) {
        Entry& e = _entries[i];
        if (e.done || e.target != _entries[first].target || e.channel >= Channel::Active) continue;
        e.done = true;
        const int c = static_cast<int>(e.channel);
        if (e.channel <= Channel::PositionZ) {
            position[c] = e.value();
            movePosition = true;
        } else if (e.channel <= Channel::RotationZ) {
            // Read once and only for a rotation: a second read would discard the axes already
            // replaced.
            if (!readEuler) {
                euler = t.localEulerAngles();
                readEuler = true;
            }
            euler[c - static_cast<int>(Channel::RotationX)] = e.value();
            moveRotation = true;
        } else {
            scale[c - static_cast<int>(Channel::ScaleX)] = e.value();
            moveScale = true;
        }
    }
    if (movePosition) t.SetLocalPosition(position);
    if (moveRotation) t.SetLocalEulerAngles(euler);
    if (moveScale) t.SetLocalScale(scale);
}

void AnimationPose::Apply() {
    for (size_t i = 0; i < _count; ++i)
        if (!_entries[i].done && _entries[i].channel < Channel::Active) ApplyTarget(i);

    for (size_t i = 0; i < _count; ++i) {
        Entry& e = _entries[i];
        if (e.channel != Channel::Custom) continue;
        // Setters are component code: look the object up again for each value.
        GameObject* go = e.target.get();
        if (!go) continue;
        // The count is read again each round, because a setter may change the component list.
        for (size_t k = 0; k < go->componentCount(); ++k) {
            Component& c = go->componentAt(k);
            if (!e.component.empty() && (!c.type() || c.type()->name != e.component)) continue;
            if (auto* target = dynamic_cast<AnimatedPropertyTarget*>(&c)) {
                target->SetAnimatedFloat(e.property, e.value());
                // The setter may have destroyed the object, and then `go` must not be used again.
                if (!e.target) break;
            }
        }
    }

    for (size_t i = 0; i < _count; ++i) {
        Entry& e = _entries[i];
        if (e.channel != Channel::Active) continue;
        const bool active = e.value() >= 0.5f;
        // Objects already in the wanted state are skipped, so SetActive runs on changes only.
        if (GameObject* go = e.target.get(); go && go->activeSelf() != active) go->SetActive(active);
    }
    Clear();
}

}  // namespace Engine
