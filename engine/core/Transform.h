// Transform: position, rotation and scale of a GameObject, and its place in the hierarchy.
//
// Local values are stored; world values are computed on demand and cached until the transform
// or one of its parents changes. Rotations are quaternions; Euler angles are degrees applied
// Z, then X, then Y. Each Transform owns its child objects.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TransformWatcher.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

enum class Space { World, Self };

class Transform : public Component {
public:
    Transform();
    ~Transform() override;

    // ---- Local pose ------------------------------------------------------------------------------
    const Vector3& localPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& p);
    const Quaternion& localRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& q);
    const Vector3& localScale() const { return _localScale; }
    void SetLocalScale(const Vector3& s);
    Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }
    void SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q);

    // ---- World pose ------------------------------------------------------------------------------
    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void SetForward(const Vector3& f) { SetRotation(Quaternion::LookRotation(f)); }

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

    Vector3 TransformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 TransformVector(const Vector3& v) const { return localToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(const Vector3& v) const { return worldToLocalMatrix().MultiplyVector(v); }

    void Translate(const Vector3& delta, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up()) { LookAt(target.position(), worldUp); }

    // Set on every change of this transform or a parent; the physics sync clears it.
    bool hasChanged() const { return _hasChanged; }
    void SetHasChanged(bool changed) {
        if (changed && !_hasChanged && _watcher) _watcher->TransformChanged(_watchTag);
        _hasChanged = changed;
    }
    // One watcher (the physics world) hears of the first change after each SetHasChanged(false).
    void SetWatcher(TransformWatcher* watcher, int tag) {
        _watcher = watcher;
        _watchTag = tag;
    }
    TransformWatcher* watcher() const { return _watcher; }
    int watchTag() const { return _watchTag; }

    // ---- Hierarchy -------------------------------------------------------------------------------
    Transform* parent() const { return _parent; }
    // With worldPositionStays the object keeps its world pose; otherwise its local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    size_t childCount() const { return _children.size(); }
    Transform& GetChild(size_t index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;
    // A child by name, or by a path of names separated by '/'; nullptr when there is none.
    Transform* Find(std::string_view path) const;

private:
    friend class GameObject;
    friend class Scene;
    friend class PlayerLoop;

    void Invalidate();
    void UpdateWorld() const;
    // Detaches the object from whoever owns it (its parent or its scene) and returns ownership.
    std::unique_ptr<GameObject> Detach();
    void AdoptChild(std::unique_ptr<GameObject> child, int index = -1);

    Vector3 _localPosition = Vector3::zero();
    Quaternion _localRotation = Quaternion::identity();
    Vector3 _localScale = Vector3::one();

    mutable Matrix4x4 _localToWorld = Matrix4x4::identity();
    mutable Quaternion _worldRotation = Quaternion::identity();
    mutable bool _dirty = true;
    bool _hasChanged = true;

    Transform* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    TransformWatcher* _watcher = nullptr;
    int _watchTag = -1;
};

}  // namespace Engine
