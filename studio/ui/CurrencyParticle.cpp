/*
 * Moves, scales, fades and re-skins one flying icon through the rectangle, image and canvas group
 * that content assigns. The layout accessors go through Rect(), and a missing part makes a setter
 * do nothing and a getter return a default.
 */
#include "studio/ui/CurrencyParticle.h"

#include <utility>

namespace Quillfern::UI {

// Size and sprite stay as the last play left them, so the next user sets both if it needs others.
void CurrencyParticle::Init() {
    SetAnchoredPosition({PARKED_X, 0});
    SetLocalScale(Engine::Vector3::one());
    SetAlpha(0);
    _isUsed = false;
}

Engine::RectTransform* CurrencyParticle::Rect() const {
    // An assigned _rtf wins. Otherwise the cast gives null when the object's own transform is no
    // RectTransform, which is why callers test the result.
    if (_rtf) return _rtf.get();
    return dynamic_cast<Engine::RectTransform*>(&transform());
}

Engine::Vector2 CurrencyParticle::AnchoredPosition() const {
    const Engine::RectTransform* rtf = Rect();
    return rtf ? rtf->anchoredPosition() : Engine::Vector2{};
}

void CurrencyParticle::SetAnchoredPosition(Engine::Vector2 position) {
    if (Engine::RectTransform* rtf = Rect()) rtf->SetAnchoredPosition(position);
}

Engine::Vector2 CurrencyParticle::SizeDelta() const {
    const Engine::RectTransform* rtf = Rect();
    return rtf ? rtf->sizeDelta() : Engine::Vector2{};
}

void CurrencyParticle::SetSizeDelta(Engine::Vector2 size) {
    if (Engine::RectTransform* rtf = Rect()) rtf->SetSizeDelta(size);
}

Engine::Vector3 CurrencyParticle::LocalScale() const {
    const Engine::RectTransform* rtf = Rect();
    return rtf ? rtf->localScale() : Engine::Vector3::one();
}

void CurrencyParticle::SetLocalScale(Engine::Vector3 scale) {
    if (Engine::RectTransform* rtf = Rect()) rtf->SetLocalScale(scale);
}

Engine::Ref<Engine::Sprite> CurrencyParticle::IconSprite() const { return _icon ? _icon->sprite() : nullptr; }

void CurrencyParticle::SetIconSprite(Engine::Ref<Engine::Sprite> sprite) {
    if (_icon) _icon->SetSprite(std::move(sprite));
}

// Without a canvas group this reads 0, the same as a parked particle.
float CurrencyParticle::Alpha() const { return _group ? _group->alpha() : 0.0f; }

void CurrencyParticle::SetAlpha(float alpha) {
    if (_group) _group->SetAlpha(alpha);
}

}  // namespace Quillfern::UI
