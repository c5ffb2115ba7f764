// SimpleToastMessageItemView: the toast's message box. A show slides the box up from (0, 0) to
// (0, 50) while it fades in (0.25 s), holds it for 2 s, then slides it on to (0, 120) while it
// fades out (0.25 s) and reports the end. A new show restarts from the beginning with the new
// text, and the interrupted show never reports.
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/serialize/AnimationCurve.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "studio/util/BehaviourBase.h"

namespace Quillfern::Util::STM {

class SimpleToastMessageItemView : public BehaviourBase {
public:
    using Callback = std::function<void()>;

    void Init(const Engine::Ref<Engine::Sprite>& bgSprite, const Engine::Color& bgColor,
              const Engine::Ref<Engine::Object>& fontAsset, const Engine::Ref<Engine::Object>& fontMaterial);
    void Show(const std::string& message, Callback doneCallback);
    void SetFont(const Engine::Ref<Engine::Object>& fontAsset, const Engine::Ref<Engine::Object>& fontMaterial);
    Engine::Routine Co_Show(Callback doneCallback);

    bool IsShowing() const { return _showing; }
    const Engine::Ref<Engine::Object>& fontAsset() const { return _fontAsset; }
    const Engine::Ref<Engine::Object>& fontMaterial() const { return _fontMaterial; }

    template <class A>
    void Serialize(A& a) {
        a.Field("_imageBg", _imageBg);
        a.Field("_tmpMessage", _tmpMessage);
        a.Field("_canvasGroup", _canvasGroup);
        a.Field("_curve", _curve);
        a.Field("_rtfSelf", _rtfSelf);
    }

private:
    static constexpr float FADE_SECONDS = 0.25f;
    static constexpr double HOLD_SECONDS = 2;

    // One leg of the show: from `begin` to `end` over the fade time, alpha rising or falling.
    Engine::Routine Co_Move(Engine::Vector2 begin, Engine::Vector2 end, bool fadeIn);
    void Place(Engine::Vector2 position, float alpha);

    Engine::Ref<Engine::Image> _imageBg;
    Engine::Ref<Engine::Text> _tmpMessage;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::AnimationCurve _curve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::Ref<Engine::RectTransform> _rtfSelf;
    Engine::RoutineHandle _coShow;
    bool _showing = false;
    // The engine's text has one face; the font chosen in settings is kept for when it has more.
    Engine::Ref<Engine::Object> _fontAsset;
    Engine::Ref<Engine::Object> _fontMaterial;
};

}  // namespace Quillfern::Util::STM
