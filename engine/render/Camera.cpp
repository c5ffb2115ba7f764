/*
 * Converts points between world, viewport and pixel space and registers the camera for drawing.
 * Matrices and rectangles are computed afresh on each call from the transform, the projection
 * fields and the current screen size, so a resize or move needs no invalidation. The screen
 * conversions chain the viewport ones with pixelRect, and a perspective ray joins two unprojected
 * points. OnEnable and OnDisable keep the RenderModule's list current, which main and allCameras
 * read; with no module they return null or an empty vector.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Screen.h"

namespace Engine {

Camera* Camera::main() {
    RenderModule* module = RenderModule::Find();
    if (!module) return nullptr;
    // The list runs from the lowest depth up, so of two tagged cameras at depths -1 and 0 the one
    // at -1 is returned.
    for (Camera* camera : module->SortedCameras())
        if (camera->gameObject().CompareTag("MainCamera")) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    RenderModule* module = RenderModule::Find();
    return module ? module->SortedCameras() : std::vector<Camera*>{};
}

int Camera::allCamerasCount() { return static_cast<int>(allCameras().size()); }

// Keeps half the angle above 0 and below 90 degrees, where its tangent is positive and finite: 180
// is stored as 179.
void Camera::SetFieldOfView(float degrees) { _fieldOfView = Mathf::Clamp(degrees, 0.00001f, 179.0f); }

Rect Camera::pixelRect() const {
    const auto w = static_cast<float>(Screen::width());
    const auto h = static_cast<float>(Screen::height());
    // Edges are clamped, not the size, so a rect hanging off the screen loses the part outside: x
    // = -0.25 with width 0.5 on an 800 pixel screen covers 0 to 200.
    const float xMin = Mathf::Clamp01(_rect.x), yMin = Mathf::Clamp01(_rect.y);
    const float xMax = Mathf::Clamp01(_rect.x + _rect.width), yMax = Mathf::Clamp01(_rect.y + _rect.height);
    return Rect::MinMaxRect(xMin * w, yMin * h, xMax * w, yMax * h);
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    const Rect r = pixelRect();
    // An empty rect, as with a zero-height screen, yields 1 so that the projection never divides
    // by zero here.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // Cameras ignore their object's scale.
    const Transform& t = transform();
    return Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one()).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    // The GL projections expect a view looking down -Z; camera space looks down +Z.
    const Matrix4x4 flip = Matrix4x4::Scale({1.0f, 1.0f, -1.0f});
    if (_orthographic) {
        // Size 5 at aspect 2 shows 10 units vertically and 20 horizontally.
        const float h = _orthographicSize, w = h * aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, _nearClipPlane, _farClipPlane) * flip;
    }
    return Matrix4x4::Perspective(_fieldOfView, aspect(), _nearClipPlane, _farClipPlane) * flip;
}

Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
    const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(position);
    const Vector4 clip = projectionMatrix() * Vector4(view.x, view.y, view.z, 1.0f);
    // In perspective clip.w equals the depth, so a point level with the camera has no projection
    // and gets the viewport centre. Points behind it have a negative z, which callers must test,
    // since their x and y come out mirrored.
    if (Mathf::Approximately(clip.w, 0.0f)) return {0.5f, 0.5f, view.z};
    return {(clip.x / clip.w + 1.0f) * 0.5f, (clip.y / clip.w + 1.0f) * 0.5f, view.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 position) const {
    const Rect r = pixelRect();
    return {r.x + position.x * r.width, r.y + position.y * r.height, position.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 position) const {
    const Rect r = pixelRect();
    return {r.width > 0 ? (position.x - r.x) / r.width : 0.0f, r.height > 0 ? (position.y - r.y) / r.height : 0.0f,
            position.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const { return ViewportToScreenPoint(WorldToViewportPoint(position)); }

Vector3 Camera::ViewportToWorldPoint(Vector3 position) const {
    const float ndcX = position.x * 2.0f - 1.0f, ndcY = position.y * 2.0f - 1.0f;
    // Undoes the projection without inverting its matrix. In perspective the visible half-height
    // grows with depth: 60 degrees at z = 10 gives 10 * tan(30°), about 5.77. In orthographic it
    // is the same at every depth.
    const float halfHeight =
        _orthographic ? _orthographicSize : position.z * Mathf::Tan(_fieldOfView * 0.5f * Mathf::Deg2Rad);
    const Vector3 view(ndcX * halfHeight * aspect(), ndcY * halfHeight, position.z);
    return cameraToWorldMatrix().MultiplyPoint3x4(view);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const { return ViewportToWorldPoint(ScreenToViewportPoint(position)); }

Ray Camera::ViewportPointToRay(Vector3 position) const {
    // The incoming z is ignored; the near plane sets the start. Orthographic rays are all parallel
    // to forward, while perspective ones fan out, so their direction comes from a second point on
    // the far plane.
    const Vector3 origin = ViewportToWorldPoint({position.x, position.y, _nearClipPlane});
    if (_orthographic) return {origin, transform().forward()};
    return {origin, ViewportToWorldPoint({position.x, position.y, _farClipPlane}) - origin};
}

Ray Camera::ScreenPointToRay(Vector3 position) const { return ViewportPointToRay(ScreenToViewportPoint(position)); }

void Camera::OnEnable() {
    if (RenderModule* module = RenderModule::Find()) module->Register(*this);
}

void Camera::OnDisable() {
    if (RenderModule* module = RenderModule::Find()) module->Unregister(*this);
}

}  // namespace Engine
