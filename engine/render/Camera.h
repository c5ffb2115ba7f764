// Camera: a view of the scene, drawn into its part of the screen in depth order (lower first).
// Camera space is the engine's: left-handed, the camera looking down +Z, Y up; the projection
// matrix takes it to OpenGL's clip cube, so no other conversion is needed when drawing.
//
//   Camera* cam = Camera::main();                       // first enabled camera tagged "MainCamera"
//   Vector3 s = cam->WorldToScreenPoint(target);        // pixels from the bottom-left, z = depth
//   Ray ray = cam->ScreenPointToRay(Input::mousePosition());
//
// The maths need no window: they use Screen's size, which the window keeps up to date.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/CameraClearFlags.h"

namespace Engine {

template <class T>
class RegisteredList;

class Camera : public Component {
public:
    // ---- Cameras of the scene --------------------------------------------------------------------
    static Camera* main();
    // Enabled cameras on active objects, in render order (lowest depth first).
    static std::vector<Camera*> allCameras();
    static int allCamerasCount();

    // ---- Projection ------------------------------------------------------------------------------
    bool orthographic() const { return _orthographic; }
    void SetOrthographic(bool value) { _orthographic = value; }
    float fieldOfView() const { return _fieldOfView; }  // vertical, degrees
    void SetFieldOfView(float degrees);
    float orthographicSize() const { return _orthographicSize; }  // half the view's height
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    float nearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float distance) { _nearClipPlane = distance; }
    float farClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float distance) { _farClipPlane = distance; }

    // ---- Drawing ---------------------------------------------------------------------------------
    CameraClearFlags clearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    Color backgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }
    float depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    int cullingMask() const { return _cullingMask; }
    void SetCullingMask(int mask) { _cullingMask = mask; }

    // ---- Screen area -----------------------------------------------------------------------------
    // The normalised part of the screen the camera draws into.
    Rect rect() const { return _rect; }
    void SetRect(Rect rect) { _rect = rect; }
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // ---- Matrices --------------------------------------------------------------------------------
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }
    Matrix4x4 projectionMatrix() const;

    // ---- Conversions -----------------------------------------------------------------------------
    // Viewport: (0,0) bottom-left to (1,1) top-right of the camera's rect; screen: pixels. In both,
    // z is the distance along the camera's forward axis.
    Vector3 WorldToViewportPoint(Vector3 position) const;
    Vector3 WorldToScreenPoint(Vector3 position) const;
    Vector3 ViewportToWorldPoint(Vector3 position) const;
    Vector3 ScreenToWorldPoint(Vector3 position) const;
    Vector3 ScreenToViewportPoint(Vector3 position) const;
    Vector3 ViewportToScreenPoint(Vector3 position) const;
    // From the near plane through the point, for picking and aiming.
    Ray ScreenPointToRay(Vector3 position) const;
    Ray ScreenPointToRay(Vector2 position) const { return ScreenPointToRay(Vector3(position.x, position.y, 0)); }
    Ray ViewportPointToRay(Vector3 position) const;

    // Raised after this camera has drawn the scene (every frame it renders, headless included).
    Event<> rendered;

    void OnEnable() override;
    void OnDisable() override;

    template <class A>
    void Serialize(A& a) {
        a.Field("orthographic", _orthographic);
        a.Field("fieldOfView", _fieldOfView);
        a.Field("orthographicSize", _orthographicSize);
        a.Field("nearClipPlane", _nearClipPlane);
        a.Field("farClipPlane", _farClipPlane);
        a.Field("clearFlags", _clearFlags);
        a.Field("backgroundColor", _backgroundColor);
        a.Field("depth", _depth);
        a.Field("cullingMask", _cullingMask);
    }

private:
    friend class RegisteredList<Camera>;

    bool _orthographic = false;
    float _fieldOfView = 60.0f;
    float _orthographicSize = 5.0f;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000.0f;
    CameraClearFlags _clearFlags = CameraClearFlags::Skybox;
    Color _backgroundColor{0.192f, 0.302f, 0.475f, 0.0f};
    float _depth = 0.0f;
    int _cullingMask = -1;
    Rect _rect{0, 0, 1, 1};
    int _moduleSlot = -1;
};

}  // namespace Engine
