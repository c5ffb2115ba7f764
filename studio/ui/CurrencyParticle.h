// CurrencyParticle: one flying currency icon of a CurrencyEffector. A parked particle sits far
// off screen, invisible and free for the next play.
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "studio/util/BehaviourBase.h"

namespace Quillfern::UI {

class CurrencyParticle : public Quillfern::Util::BehaviourBase {
public:
    static constexpr float PARKED_X = 100000;

    // Parks the particle: far off, unit scale, invisible, not used.
    void Init();

    Engine::Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Engine::Vector2 position);
    Engine::Vector2 SizeDelta() const;
    void SetSizeDelta(Engine::Vector2 size);
    Engine::Vector3 LocalScale() const;
    void SetLocalScale(Engine::Vector3 scale);
    Engine::Ref<Engine::Sprite> IconSprite() const;
    void SetIconSprite(Engine::Ref<Engine::Sprite> sprite);
    float Alpha() const;
    void SetAlpha(float alpha);
    bool IsUsed() const { return _isUsed; }
    void SetIsUsed(bool used) { _isUsed = used; }

    template <class A>
    void Serialize(A& a) {
        a.Field("_rtf", _rtf);
        a.Field("_icon", _icon);
        a.Field("_group", _group);
    }

private:
    // The particle's own rectangle unless content names another.
    Engine::RectTransform* Rect() const;

    Engine::Ref<Engine::RectTransform> _rtf;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::CanvasGroup> _group;
    bool _isUsed = false;
};

}  // namespace Quillfern::UI
