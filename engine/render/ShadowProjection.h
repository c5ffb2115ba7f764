// ShadowProjection: where the directional light's shadow map looks. It covers the part of the
// camera's view nearer than the shadow distance: the map is a square, seen along the light, around
// the sphere that holds that slice of the view. The sphere's size depends only on the lens and the
// distance, and its centre is snapped to whole texels of the map, so a moving or turning camera
// moves the map by whole texels and shadow edges stay put instead of shimmering.
#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

class ShadowProjection {
public:
    struct Lens {
        Matrix4x4 cameraToWorld;  // without scale
        bool orthographic = false;
        float fieldOfView = 60.0f;  // vertical, degrees
        float orthographicSize = 5.0f;
        float aspect = 1.0f;
        float nearClip = 0.3f;
        float farClip = 1000.0f;
    };

    // How far behind the covered sphere (towards the light) casters still throw shadows into it.
    static constexpr float kCasterReach = 100.0f;

    // The light's view-projection (OpenGL clip cube) for a map of `resolution` texels a side.
    static ShadowProjection Fit(const Lens& lens, Quaternion lightRotation, float shadowDistance, int resolution);

    Matrix4x4 viewProjection;
    Vector3 center;         // of the covered sphere, world space
    float radius = 0.0f;
    float texelSize = 0.0f;  // world units a texel covers
};

}  // namespace Engine
