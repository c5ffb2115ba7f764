/*
 * Setters store local values and mark the subtree dirty; world matrices and rotations are rebuilt
 * from the parent chain when next read. World setters convert their input into the parent's space
 * and end in the local setters. Ownership of a GameObject moves between a parent's child list and
 * its scene through Detach and the adopt functions. SetParent combines both halves, then reports a
 * change of the effective active state to the player loop.
 */
#include "engine/core/Transform.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace Engine {

Transform::Transform() = default;
Transform::~Transform() = default;

// The watcher is told before the dirty check, because _hasChanged and _dirty are cleared
// independently: one by SetHasChanged(false), the other by a world read.
void Transform::Invalidate() {
    if (!_hasChanged && _watcher) _watcher->TransformChanged(_watchTag);
    _hasChanged = true;
    if (_dirty) return;  // a dirty transform's subtree is dirty already
    _dirty = true;
    for (auto& child : _children) child->transform().Invalidate();
}

// Reading the parent's matrix brings all ancestors up to date first. A clean transform therefore
// has only clean ancestors, which is what lets Invalidate stop at a dirty node.
void Transform::UpdateWorld() const {
    if (!_dirty) return;
    const Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    if (_parent) {
        _localToWorld = _parent->localToWorldMatrix() * local;
        _worldRotation = _parent->rotation() * _localRotation;
    } else {
        _localToWorld = local;
        _worldRotation = _localRotation;
    }
    _dirty = false;
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    UpdateWorld();
    return _localToWorld;
}

void Transform::SetLocalPosition(const Vector3& p) {
    _localPosition = p;
    // Clearing the flag makes Invalidate go on to the direct children even when this transform was
    // dirty already, so a child whose _hasChanged was reset reports again. The other setters do
    // the same.
    _dirty = false;
    Invalidate();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    // Normalized on every store, so that rounding errors from repeated multiplication do not build
    // up in the rotation.
    _localRotation = q.normalized();
    _dirty = false;
    Invalidate();
}

void Transform::SetLocalScale(const Vector3& s) {
    _localScale = s;
    _dirty = false;
    Invalidate();
}

void Transform::SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
    _localPosition = p;
    _localRotation = q.normalized();
    _dirty = false;
    Invalidate();
}

// The fourth column of the matrix holds the translation, which is the world position.
Vector3 Transform::position() const {
    const Matrix4x4& m = localToWorldMatrix();
    return Vector3(m.m03, m.m13, m.m23);
}

void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    UpdateWorld();
    return _worldRotation;
}

// World rotation is parent * local, so the local one is the inverse of the parent's rotation times
// the target.
void Transform::SetRotation(const Quaternion& q) {
    SetLocalRotation(_parent ? Quaternion::Inverse(_parent->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    if (_parent)
        SetLocalPositionAndRotation(_parent->InverseTransformPoint(p), Quaternion::Inverse(_parent->rotation()) * q);
    else
        SetLocalPositionAndRotation(p, q);
}

// Multiplies the scales up the chain per axis: a local 3 under a parent of 2 gives 6. Nothing is
// cached, so each call walks to the root.
Vector3 Transform::lossyScale() const {
    // Exact for rotations and scales that do not shear, which is what the engine's lossy scale means.
    const Vector3 parentScale = _parent ? _parent->lossyScale() : Vector3::one();
    return Vector3::Scale(parentScale, _localScale);
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return localToWorldMatrix().inverse().MultiplyPoint3x4(p);
}

// In Self space the delta is turned by the rotation but not scaled, so its length stays in world
// units.
void Transform::Translate(const Vector3& delta, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

// Multiplying on the right turns about the object's own axes, on the left about the world axes.
void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    const Quaternion q = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self)
        SetLocalRotation(_localRotation * q);
    else
        SetRotation(q * rotation());
}

// Turns the offset from the pivot and the orientation by the same rotation, so the distance to the
// point is kept.
void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    const Quaternion q = Quaternion::AngleAxis(angle, axis);
    SetPositionAndRotation(point + q * (position() - point), q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 dir = worldPosition - position();
    // Closer than about 1e-6 units there is no usable direction, so the current rotation stays.
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return *t;
}

// Throws std::out_of_range for an index past the last child.
Transform& Transform::GetChild(size_t index) const { return _children.at(index)->transform(); }

int Transform::GetSiblingIndex() const {
    if (_parent) {
        for (size_t i = 0; i < _parent->_children.size(); ++i)
            if (_parent->_children[i].get() == &gameObject()) return static_cast<int>(i);
        return -1;
    }
    return gameObject().scene() ? gameObject().scene()->IndexOf(gameObject()) : 0;
}

// Roots are ordered by their scene, children by the parent's list. The pose does not depend on the
// order, so nothing is invalidated.
void Transform::SetSiblingIndex(int index) {
    if (!_parent) {
        if (Scene* s = gameObject().scene()) s->MoveRoot(gameObject(), index);
        return;
    }
    auto& list = _parent->_children;
    const int from = GetSiblingIndex();
    const int last = static_cast<int>(list.size()) - 1;
    // The target is the index in the finished list: moving A to 2 in A B C D first leaves B C D,
    // then gives B C A D.
    const int to = std::clamp(index, 0, last);
    if (from < 0 || from == to) return;
    auto owned = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(owned));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &ancestor) return true;
    return false;
}

// An empty path returns this transform itself. At each level the first child with the name is
// taken and there is no backtracking, so "Arm/Hand" fails if the first Arm has no Hand, even when
// a second Arm does.
Transform* Transform::Find(std::string_view path) const {
    const Transform* node = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& child : node->_children)
            if (child->name() == part) {
                next = &child->transform();
                break;
            }
        if (!next) return nullptr;
        node = next;
        // "Arm/" leaves an empty rest after the slash and so resolves to Arm.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(node);
}

std::unique_ptr<GameObject> Transform::Detach() {
    GameObject& go = gameObject();
    if (_parent) {
        auto& list = _parent->_children;
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->get() == &go) {
                // Ownership is moved out before the erase; otherwise removing the slot would
                // destroy the object.
                auto owned = std::move(*it);
                list.erase(it);
                _parent = nullptr;
                return owned;
            }
        return nullptr;
    }
    return go.scene() ? go.scene()->ReleaseRoot(go) : nullptr;
}

// A negative index, or one past the end, appends. The reference to the transform stays valid after
// the pointer is moved into the list, because the object itself does not move.
void Transform::AdoptChild(std::unique_ptr<GameObject> child, int index) {
    Transform& t = child->transform();
    t._parent = this;
    child->SetSceneRecursive(gameObject().scene());
    if (index < 0 || index >= static_cast<int>(_children.size()))
        _children.push_back(std::move(child));
    else
        _children.insert(_children.begin() + index, std::move(child));
    t._dirty = false;
    t.Invalidate();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    GameObject& go = gameObject();
    if (parent && parent->IsChildOf(*this)) {
        Debug::LogError("[Transform - SetParent] '" + go.name() + "' cannot become a child of its own descendant.");
        return;
    }
    // A null parent counts as not being a prefab asset, so a prefab's child cannot be detached to
    // become a root either.
    if (go.isPrefabAsset() != (parent && parent->gameObject().isPrefabAsset())) {
        Debug::LogError("[Transform - SetParent] '" + go.name() + "': scene objects and prefab assets cannot be mixed.");
        return;
    }
    // The world pose and the active state have to be read while the old parent is still attached.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    const bool wasActive = go.activeInHierarchy();

    Scene* scene = go.scene();
    auto owned = Detach();
    if (!owned) return;
    if (parent) {
        parent->AdoptChild(std::move(owned));
    } else if (scene) {
        scene->AdoptRoot(std::move(owned));
    } else {
        Debug::LogError("[Transform - SetParent] '" + go.name() + "' has no scene to become a root of.");
        return;
    }

    // Solves for local values that give the old world pose under the new parent: a world scale of
    // 6 under a parent of 2 becomes 3. An axis where the parent's scale is 0 gets 0 instead of a
    // division by zero. The fields are written directly, so the subtree is invalidated once below.
    if (worldPositionStays) {
        const Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one();
        auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.f; };
        _localScale = Vector3(safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                              safeDiv(worldScale.z, parentScale.z));
        _localRotation = parent ? Quaternion::Inverse(parent->rotation()) * worldRot : worldRot;
        _localPosition = parent ? parent->InverseTransformPoint(worldPos) : worldPos;
    }
    _dirty = false;
    Invalidate();

    if (go.isPrefabAsset()) return;
    // The loop hears of the move only when the effective state flips, for instance when an active
    // object leaves an inactive parent for an active one.
    const bool nowActive = go.activeSelf() && (parent ? parent->gameObject().activeInHierarchy() : true);
    if (nowActive != wasActive) Runtime::Current().Loop().OnActivationChanged(go);
}

}  // namespace Engine
