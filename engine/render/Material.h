// Material: how a renderer's surface looks and how it is drawn. A settings asset:
// Resources::Load<Material>("Materials/Ground").
//
//   { "$type": "Material", "color": "#FFFFFF80", "alphaBlend": true, "zWrite": false,
//     "texture": "@Textures/Checker", "textureScale": [4, 4], "renderQueue": 3000 }
//
// - color: multiplies the texture; its alpha is the opacity when blending.
// - texture: a PNG of the content folder ("@Textures/Checker" reads content/Textures/Checker.png),
//   mipmapped and repeated; none (or one that does not load, logged once) is plain white.
// - alphaBlend: drawn after the opaque surfaces, blended over them, farthest first.
// - zWrite: whether the surface hides what is drawn after it; see-through surfaces turn it off.
// - renderQueue: the drawing order among materials, lower first; -1 (the default) takes 2000 for
//   opaque materials and 3000 for blended ones. Blended materials are sorted by distance within
//   their queue.
#pragma once

#include <string>

#include "engine/assets/ScriptableObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace Engine {

class Material : public ScriptableObject {
public:
    static constexpr int kOpaqueQueue = 2000;
    static constexpr int kTransparentQueue = 3000;

    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool alphaBlend() const { return _alphaBlend; }
    void SetAlphaBlend(bool blend) { _alphaBlend = blend; }
    const std::string& texture() const { return _texture; }
    void SetTexture(std::string reference) { _texture = std::move(reference); }
    Vector2 textureScale() const { return _textureScale; }
    void SetTextureScale(Vector2 scale) { _textureScale = scale; }
    bool zWrite() const { return _zWrite; }
    void SetZWrite(bool write) { _zWrite = write; }
    int renderQueue() const { return _renderQueue >= 0 ? _renderQueue : (_alphaBlend ? kTransparentQueue : kOpaqueQueue); }
    void SetRenderQueue(int queue) { _renderQueue = queue; }

    template <class A>
    void Serialize(A& a) {
        a.Field("color", _color);
        a.Field("alphaBlend", _alphaBlend);
        a.Field("texture", _texture);
        a.Field("textureScale", _textureScale);
        a.Field("zWrite", _zWrite);
        a.Field("renderQueue", _renderQueue);
    }

private:
    Color _color = Color::white();
    bool _alphaBlend = false;
    std::string _texture;
    Vector2 _textureScale = Vector2::one();
    bool _zWrite = true;
    int _renderQueue = -1;
};

}  // namespace Engine
