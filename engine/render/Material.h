// Material: how a renderer's surface looks: a colour (its alpha is the opacity when blending) and
// whether it is alpha blended. A settings asset: Resources::Load<Material>("Materials/Ground").
#pragma once

#include "engine/assets/ScriptableObject.h"
#include "engine/math/Color.h"

namespace Engine {

class Material : public ScriptableObject {
public:
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool alphaBlend() const { return _alphaBlend; }
    void SetAlphaBlend(bool blend) { _alphaBlend = blend; }

    template <class A>
    void Serialize(A& a) {
        a.Field("color", _color);
        a.Field("alphaBlend", _alphaBlend);
    }

private:
    Color _color = Color::white();
    bool _alphaBlend = false;
};

}  // namespace Engine
