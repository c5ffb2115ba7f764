// Light: the scene's directional light, shining along its object's forward axis. The first
// enabled light lights the scene and casts the shadows of opaque renderers (as far from the camera
// as QualitySettings::shadowDistance); ambient light comes from RenderSettings.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Engine {

template <class T>
class RegisteredList;

class Light : public Component {
public:
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    // How much of the light a shadow takes away: 0 casts no shadows, 1 leaves ambient light only.
    float shadowStrength() const { return _shadowStrength; }
    void SetShadowStrength(float strength) { _shadowStrength = strength; }

    void OnEnable() override;
    void OnDisable() override;

    template <class A>
    void Serialize(A& a) {
        a.Field("color", _color);
        a.Field("intensity", _intensity);
        a.Field("shadowStrength", _shadowStrength);
    }

private:
    friend class RegisteredList<Light>;

    Color _color = Color::white();
    float _intensity = 1.0f;
    float _shadowStrength = 1.0f;
    int _moduleSlot = -1;
};

}  // namespace Engine
