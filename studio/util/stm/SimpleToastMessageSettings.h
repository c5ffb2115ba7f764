// SimpleToastMessageSettings: the look of the studio's toast ("Quillfern/SimpleToastMessageSettings"):
// the box's picture and colour, an offset of the box from the template's place, and the text's
// font and font material.
#pragma once

#include "engine/assets/ScriptableObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Sprite.h"

namespace Quillfern::Util::STM {

class SimpleToastMessageSettings : public Engine::ScriptableObject {
public:
    static constexpr const char* SETTINGS_PATH = "Quillfern/SimpleToastMessageSettings";

    const Engine::Ref<Engine::Sprite>& BgSprite() const { return _bgSprite; }
    const Engine::Color& BgColor() const { return _bgColor; }
    Engine::Vector2 PositionOffset() const { return _posOffset; }
    // Any asset: the engine's text draws in its default face, so these are carried, not drawn.
    const Engine::Ref<Engine::Object>& FontAsset() const { return _fontAsset; }
    const Engine::Ref<Engine::Object>& FontMaterial() const { return _fontMaterial; }

    template <class A>
    void Serialize(A& a) {
        a.Field("_bgSprite", _bgSprite);
        a.Field("_bgColor", _bgColor);
        a.Field("_posOffset", _posOffset);
        a.Field("_fontAsset", _fontAsset);
        a.Field("_fontMaterial", _fontMaterial);
    }

private:
    Engine::Ref<Engine::Sprite> _bgSprite;
    Engine::Color _bgColor{0, 0, 0, 0.5f};
    Engine::Vector2 _posOffset{0, 0};
    Engine::Ref<Engine::Object> _fontAsset;
    Engine::Ref<Engine::Object> _fontMaterial;
};

}  // namespace Quillfern::Util::STM
