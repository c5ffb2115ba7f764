// CurrencyEffector: the fly-in of currency icons. A play bursts `count` icons out of the spread
// centre, scatters them briefly, then flies each into the absorb centre (usually a counter),
// reporting once when the first and the last will arrive and raising OnAbsorbParticle at each
// arrival.
//
//   effector->SetSpreadPoint_FromUI(button->transform().position());
//   effector->Play(30, [](float first, float last) { ... });
//
// The icons are pooled children of the effector's rectangle, made by Init from the template and
// grown in steps (up to a bound) only when a play needs more than are free. Every motion runs on
// scaled game time.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/serialize/AnimationCurve.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "studio/ui/CurrencyParticle.h"
#include "studio/util/BehaviourBase.h"

namespace Quillfern::UI {

class CurrencyEffector : public Quillfern::Util::BehaviourBase {
public:
    // Seconds from the start of the flights to the first and to the last arrival (0, 0: no icon).
    using OnPlayAbsorb = std::function<void(float minAbsorbTime, float maxAbsorbTime)>;

    // One flying icon of a play.
    struct SpreadInfo {
        Engine::Ref<CurrencyParticle> Partial;
        Engine::Vector2 SpreadEndPoint;
        float SpraedTimeLength = 0;
        float AbsorbDist = 0;
        Engine::Vector2 AbosrbEndPoint;
    };

    void Init();
    void SetSpreadPoint_FromUI(Engine::Vector3 worldPosition);
    void SetAbsorbPoint_FromUI(Engine::Vector3 worldPosition);

    // Nothing when count <= 0. With a spread transform, its position becomes the spread centre.
    // An effector that is not active and enabled reports (0, 0) at once.
    void Play(int count, OnPlayAbsorb onPlayAbsorb, Engine::Transform* spreadPoint = nullptr);
    // The same with every icon showing `icon` at `size`.
    void Play(int count, OnPlayAbsorb onPlayAbsorb, Engine::Transform* spreadPoint, Engine::Ref<Engine::Sprite> icon,
              Engine::Vector2 size);

    // Stops every play and parks every particle.
    void HideAllParticle();

    Engine::Event<>& OnAbsorbParticle() { return _onAbsorbPartial; }

    int ParticleCount() const { return static_cast<int>(_particleList.size()); }
    const std::vector<Engine::Ref<CurrencyParticle>>& ParticleList() const { return _particleList; }

    void Start() override;

    template <class A>
    void Serialize(A& a) {
        a.Field("_autoInitOnStart", _autoInitOnStart);
        a.Field("_particleCount", _particleCount);
        a.Field("_autoGenerate", _autoGenerate);
        a.Field("_autoGenerateCount", _autoGenerateCount);
        a.Field("_autoGenerateMaxCount", _autoGenerateMaxCount);
        a.Field("_particleOrigin", _particleOrigin);
        a.Field("_particleList", _particleList);
        a.Field("_spread_MinDistance", _spread_MinDistance);
        a.Field("_spread_MaxDistance", _spread_MaxDistance);
        a.Field("_spread_MinTimeLength", _spread_MinTimeLength);
        a.Field("_spread_MaxTimeLength", _spread_MaxTimeLength);
        a.Field("_spread_StartScale", _spread_StartScale);
        a.Field("_spread_EndScale", _spread_EndScale);
        a.Field("_spread_MoveCurve", _spread_MoveCurve);
        a.Field("_spread_ScaleCurve", _spread_ScaleCurve);
        a.Field("_spread_CenterPoint", _spread_CenterPoint);
        a.Field("_absorb_MinTimeLength", _absorb_MinTimeLength);
        a.Field("_absorb_MaxTimeLength", _absorb_MaxTimeLength);
        a.Field("_absorb_EndScale", _absorb_EndScale);
        a.Field("_absorb_MoveCurve", _absorb_MoveCurve);
        a.Field("_absorb_ScaleCurve", _absorb_ScaleCurve);
        a.Field("_absorb_CenterPoint", _absorb_CenterPoint);
    }

private:
    static constexpr float ANGLE_STEP_MIN = 0.31415927f;
    static constexpr float ANGLE_STEP_MAX = 0.70685834f;

    // False (after reporting that nothing flies) while the effector cannot run routines.
    bool CanPlay(const OnPlayAbsorb& onPlayAbsorb);
    Engine::Routine Co_Play(int count, OnPlayAbsorb onPlayAbsorb, Engine::Ref<Engine::Sprite> icon,
                            Engine::Vector2 size, bool useIcon);
    Engine::Routine Co_Spread(SpreadInfo info);
    Engine::Routine Co_Absorb(Engine::Ref<CurrencyParticle> particle, float duration, Engine::Vector2 end);
    // Assigns free particles of the slots [base, base + span), walking once around from slot `from`.
    void Assign(std::vector<SpreadInfo>& out, int count, size_t base, size_t span, size_t from,
                Engine::Vector2 spreadCenter, Engine::Vector2 absorbCenter, const Engine::Ref<Engine::Sprite>& icon,
                Engine::Vector2 size, bool useIcon, float& angle);
    // Appends up to `count` particles made from the template; how many were made.
    int Generate(int count);
    Engine::Vector2 Calc_WorldToAnchoredPos(const Engine::Ref<Engine::RectTransform>& target);
    static void MoveTo(const Engine::Ref<Engine::RectTransform>& point, Engine::Vector3 worldPosition);
    Engine::RectTransform* OwnRect();

    bool _autoInitOnStart = false;
    int _particleCount = 100;
    bool _autoGenerate = true;
    int _autoGenerateCount = 50;
    int _autoGenerateMaxCount = 300;
    Engine::Ref<CurrencyParticle> _particleOrigin;
    std::vector<Engine::Ref<CurrencyParticle>> _particleList;
    float _spread_MinDistance = 30;
    float _spread_MaxDistance = 130;
    float _spread_MinTimeLength = 0.2f;
    float _spread_MaxTimeLength = 0.45f;
    float _spread_StartScale = 0.7f;
    float _spread_EndScale = 0.7f;
    Engine::AnimationCurve _spread_MoveCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::AnimationCurve _spread_ScaleCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::Ref<Engine::RectTransform> _spread_CenterPoint;
    float _absorb_MinTimeLength = 0.3f;
    float _absorb_MaxTimeLength = 0.7f;
    float _absorb_EndScale = 1;
    Engine::AnimationCurve _absorb_MoveCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::AnimationCurve _absorb_ScaleCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::Ref<Engine::RectTransform> _absorb_CenterPoint;
    size_t _lastUsedPartialIndex = 0;
    Engine::Ref<Engine::RectTransform> _rtf;
    Engine::Ref<Engine::RectTransform> _calcSupportRTF;
    Engine::Event<> _onAbsorbPartial;
};

}  // namespace Quillfern::UI
