/*
 * Runs each burst of icons as a set of routines over one particle pool. Play starts Co_Play, which
 * claims free particles through Assign, lets Generate add more if too few were free, starts one
 * Co_Spread per icon, waits for the longest spread and then starts one Co_Absorb per icon. Assign
 * skips particles marked as used and marks those it takes, so overlapping plays do not share an
 * icon. Init has to come before the first play, because it creates the helper rectangle that turns
 * world positions into anchored ones.
 */
#include "studio/ui/CurrencyEffector.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/HideFlags.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/routine/RoutineWait.h"

namespace Quillfern::UI {

void CurrencyEffector::Start() {
    if (_autoInitOnStart) Init();
}

// Can be called again: the helper is made once, and only the shortfall against _particleCount is
// cloned. With 100 wanted and 30 living entries, 70 are made; a larger pool is not trimmed.
void CurrencyEffector::Init() {
    if (!_calcSupportRTF) {
        Engine::GameObject* helper = Engine::GameObject::CreateUI("CalcSupport", &transform());
        helper->SetHideFlags(Engine::HideFlags::HideInHierarchy);
        helper->SetActive(false);
        auto* rtf = static_cast<Engine::RectTransform*>(&helper->transform());
        // With anchors and pivot in the middle, the helper's anchoredPosition is an offset from
        // the middle of its parent rectangle, which is what Calc_WorldToAnchoredPos reads back.
        rtf->SetAnchorMin({0.5f, 0.5f});
        rtf->SetAnchorMax({0.5f, 0.5f});
        rtf->SetPivot({0.5f, 0.5f});
        rtf->SetLocalRotation(Engine::Quaternion::identity());
        rtf->SetLocalScale(Engine::Vector3::one());
        _calcSupportRTF = rtf;
    }
    if (!_particleOrigin) return;
    // Dead references go first; otherwise they would count towards the size and leave the pool
    // short.
    std::erase_if(_particleList, [](const Engine::Ref<CurrencyParticle>& p) { return !p; });
    const int missing = _particleCount - static_cast<int>(_particleList.size());
    if (missing > 0) Generate(missing);
}

int CurrencyEffector::Generate(int count) {
    if (!_particleOrigin) return 0;
    int made = 0;
    for (int i = 0; i < count; ++i) {
        CurrencyParticle* clone = Engine::Object::Instantiate<CurrencyParticle>(*_particleOrigin, &transform());
        // A failed clone ends the batch, and the count returned tells Co_Play how many new slots
        // it may walk.
        if (!clone) break;
        clone->gameObject().SetActive(true);
        clone->Init();
        _particleList.emplace_back(clone);
        ++made;
    }
    return made;
}

void CurrencyEffector::SetSpreadPoint_FromUI(Engine::Vector3 worldPosition) {
    MoveTo(_spread_CenterPoint, worldPosition);
}

void CurrencyEffector::SetAbsorbPoint_FromUI(Engine::Vector3 worldPosition) {
    MoveTo(_absorb_CenterPoint, worldPosition);
}

void CurrencyEffector::MoveTo(const Engine::Ref<Engine::RectTransform>& point, Engine::Vector3 worldPosition) {
    if (!point) return;
    point->SetPosition(worldPosition);
    Engine::Vector3 local = point->localPosition();
    // A world position can lie off the parent's plane; clearing the local depth puts the point
    // back on it.
    local.z = 0;
    point->SetLocalPosition(local);
}

void CurrencyEffector::Play(int count, OnPlayAbsorb onPlayAbsorb, Engine::Transform* spreadPoint) {
    if (count <= 0) return;
    if (!CanPlay(onPlayAbsorb)) return;
    // The centre stays where it is put, so a later play without a transform bursts from here as
    // well.
    if (spreadPoint) MoveTo(_spread_CenterPoint, spreadPoint->position());
    StartRoutine(Co_Play(count, std::move(onPlayAbsorb), nullptr, {}, false));
}

void CurrencyEffector::Play(int count, OnPlayAbsorb onPlayAbsorb, Engine::Transform* spreadPoint,
                            Engine::Ref<Engine::Sprite> icon, Engine::Vector2 size) {
    if (count <= 0) return;
    if (!CanPlay(onPlayAbsorb)) return;
    if (spreadPoint) MoveTo(_spread_CenterPoint, spreadPoint->position());
    // The final true makes Assign overwrite sprite and size on every particle it takes, even when
    // the icon is empty.
    StartRoutine(Co_Play(count, std::move(onPlayAbsorb), std::move(icon), size, true));
}

bool CurrencyEffector::CanPlay(const OnPlayAbsorb& onPlayAbsorb) {
    if (isActiveAndEnabled()) return true;
    // Nothing can fly from a hidden effector; the caller still hears that nothing will arrive.
    if (onPlayAbsorb) onPlayAbsorb(0, 0);
    return false;
}

void CurrencyEffector::HideAllParticle() {
    // The routines stop before the particles are reset, so no flight can move one afterwards. A
    // play stopped while still spreading never calls its onPlayAbsorb.
    StopAllRoutines();
    for (size_t i = 0; i < _particleList.size(); ++i) {
        if (!_particleList[i]) {
            Engine::Debug::LogError("[CurrencyEffector - HideAllParticle] " + name() + "'s ParticleList[" +
                                    std::to_string(i) + "] is null !");
            continue;
        }
        _particleList[i]->Init();
    }
}

Engine::RectTransform* CurrencyEffector::OwnRect() {
    if (!_rtf) _rtf = dynamic_cast<Engine::RectTransform*>(&transform());
    return _rtf.get();
}

Engine::Vector2 CurrencyEffector::Calc_WorldToAnchoredPos(const Engine::Ref<Engine::RectTransform>& target) {
    if (!_calcSupportRTF) {
        Engine::Debug::LogError("[CurrencyEffector - Calc_WorldToAnchoredPos] _calcSupportRTF is null!");
        return {};
    }
    if (!target) {
        Engine::Debug::LogError("[CurrencyEffector - Calc_WorldToAnchoredPos] target is null!");
        return {};
    }
    // The middle of the target's rectangle, wherever its pivot is.
    const auto corners = target->GetWorldCorners();
    // Opposite corners average to the middle: (10, 20) and (110, 60) give (60, 40). The one helper
    // serves both centres, so its position has to be read before the next call moves it.
    _calcSupportRTF->SetPosition((corners[0] + corners[2]) * 0.5f);
    return _calcSupportRTF->anchoredPosition();
}

// Appends to out until it holds count entries or the span has been walked once, so a short result
// means too few free particles. The angle is a reference so that a second call continues the fan
// where the first left off.
void CurrencyEffector::Assign(std::vector<SpreadInfo>& out, int count, size_t base, size_t span, size_t from,
                              Engine::Vector2 spreadCenter, Engine::Vector2 absorbCenter,
                              const Engine::Ref<Engine::Sprite>& icon, Engine::Vector2 size, bool useIcon,
                              float& angle) {
    for (size_t step = 0; step < span && static_cast<int>(out.size()) < count; ++step) {
        // Wraps within the span: base 0, span 5 and from 3 visit slots 3, 4, 0, 1, 2. The
        // arithmetic is unsigned, so from must not be below base.
        const size_t slot = base + (from - base + step) % span;
        const Engine::Ref<CurrencyParticle>& particle = _particleList[slot];
        if (!particle || particle->IsUsed()) continue;

        // Each icon turns 18 to 40.5 degrees further than the one before, so a full circle takes
        // about 9 to 20 icons and neighbours do not bunch together.
        angle += Engine::Random::Range(ANGLE_STEP_MIN, ANGLE_STEP_MAX);
        const float distance = Engine::Random::Range(_spread_MinDistance, _spread_MaxDistance);
        SpreadInfo info;
        info.Partial = particle;
        info.SpreadEndPoint = spreadCenter + distance * Engine::Vector2(std::cos(angle), std::sin(angle));
        // Farther icons take longer. With the default ranges, a distance of 80 is halfway from 30
        // to 130 and gives 0.325 s, halfway from 0.2 to 0.45.
        info.SpraedTimeLength =
            Engine::Mathf::Lerp(_spread_MinTimeLength, _spread_MaxTimeLength,
                                Engine::Mathf::InverseLerp(_spread_MinDistance, _spread_MaxDistance, distance));
        info.AbsorbDist = Engine::Vector2::Distance(info.SpreadEndPoint, absorbCenter);
        info.AbosrbEndPoint = absorbCenter;
        if (useIcon) {
            particle->SetIconSprite(icon);
            particle->SetSizeDelta(size);
        }
        particle->SetAnchoredPosition(spreadCenter);
        // Zero scale and alpha keep the icon invisible at the centre until Co_Spread shows it.
        particle->SetLocalScale(Engine::Vector3::zero());
        particle->SetAlpha(0);
        particle->SetIsUsed(true);
        _lastUsedPartialIndex = slot;
        out.push_back(std::move(info));
    }
}

Engine::Routine CurrencyEffector::Co_Play(int count, OnPlayAbsorb onPlayAbsorb, Engine::Ref<Engine::Sprite> icon,
                                          Engine::Vector2 size, bool useIcon) {
    // If the effector's own anchors coincide, this collapses its rectangle to a point, so
    // children's anchors all fall together and offsets measured with the helper fit them. It has
    // to precede the two conversions below.
    if (Engine::RectTransform* own = OwnRect()) own->SetSizeDelta({0, 0});
    const Engine::Vector2 spreadCenter = Calc_WorldToAnchoredPos(_spread_CenterPoint);
    const Engine::Vector2 absorbCenter = Calc_WorldToAnchoredPos(_absorb_CenterPoint);

    std::vector<SpreadInfo> infos;
    infos.reserve(static_cast<size_t>(count));
    float angle = 0;
    const size_t poolSize = _particleList.size();
    if (poolSize > 0) {
        // Starting after the last slot taken rotates use through the pool; the remainder also
        // keeps the index valid if the pool has shrunk.
        const size_t first = (_lastUsedPartialIndex + 1) % poolSize;
        Assign(infos, count, 0, poolSize, first, spreadCenter, absorbCenter, icon, size, useIcon, angle);
    }

    const int missing = count - static_cast<int>(infos.size());
    const int room = _autoGenerateMaxCount - static_cast<int>(_particleList.size());
    if (missing > 0 && _autoGenerate && room > 0 && _autoGenerateCount > 0) {
        // Growth is rounded up to whole steps, then cut to the room left. With steps of 50, 70
        // missing icons ask for 100 clones; if the pool already holds 250 of at most 300, only 50
        // are made and the play flies 20 fewer icons.
        const int steps = (missing + _autoGenerateCount - 1) / _autoGenerateCount;
        const size_t firstNew = _particleList.size();
        const int made = Generate(std::min(steps * _autoGenerateCount, room));
        // New particles are appended, so only the slots from firstNew on need walking; the older
        // ones have already been searched.
        if (made > 0)
            Assign(infos, count, firstNew, static_cast<size_t>(made), firstNew, spreadCenter, absorbCenter, icon, size,
                   useIcon, angle);
    }

    if (infos.empty()) {
        if (onPlayAbsorb) onPlayAbsorb(0, 0);
        co_return;
    }

    float longestSpread = 0;
    float nearest = infos.front().AbsorbDist, farthest = nearest;
    for (const SpreadInfo& info : infos) {
        longestSpread = std::max(longestSpread, info.SpraedTimeLength);
        nearest = std::min(nearest, info.AbsorbDist);
        farthest = std::max(farthest, info.AbsorbDist);
        StartRoutine(Co_Spread(info));
    }
    // The flights leave together: icons with shorter spreads rest at their end points until the
    // longest one is over.
    co_await Engine::RoutineWait::Seconds(longestSpread);

    float minTime = 0, maxTime = 0;
    bool first = true;
    for (const SpreadInfo& info : infos) {
        // Flight time grows with distance within this play. By default, icons 100, 200 and 300
        // away take 0.3, 0.5 and 0.7 s, so arrivals are staggered.
        const float duration = Engine::Mathf::Lerp(_absorb_MinTimeLength, _absorb_MaxTimeLength,
                                                   Engine::Mathf::InverseLerp(nearest, farthest, info.AbsorbDist));
        // The first duration seeds both bounds; starting from 0 would pin the minimum at 0.
        minTime = first ? duration : std::min(minTime, duration);
        maxTime = first ? duration : std::max(maxTime, duration);
        first = false;
        StartRoutine(Co_Absorb(info.Partial, duration, info.AbosrbEndPoint));
    }
    if (onPlayAbsorb) onPlayAbsorb(minTime, maxTime);
}

// Takes the info by value, so the routine does not depend on the vector inside Co_Play.
Engine::Routine CurrencyEffector::Co_Spread(SpreadInfo info) {
    Engine::Ref<CurrencyParticle> particle = info.Partial;
    const Engine::Vector2 start = particle->AnchoredPosition();
    particle->SetLocalScale(Engine::Vector3::one() * _spread_StartScale);
    particle->SetAlpha(1);
    float elapsed = 0;
    while (true) {
        // Checked again after each frame's wait, since the particle may have been destroyed or
        // released meanwhile.
        if (!particle || !particle->IsUsed()) co_return;
        // A length of zero counts as finished, which avoids dividing by zero.
        const float t = info.SpraedTimeLength > 0 ? elapsed / info.SpraedTimeLength : 1.0f;
        particle->SetAnchoredPosition(
            Engine::Vector2::Lerp(start, info.SpreadEndPoint, Engine::Mathf::Clamp01(_spread_MoveCurve.Evaluate(t))));
        const float scale = _spread_StartScale + Engine::Mathf::Clamp01(_spread_ScaleCurve.Evaluate(t)) *
                                                     (_spread_EndScale - _spread_StartScale);
        particle->SetLocalScale(Engine::Vector3::one() * scale);
        // Tested after the particle is placed, so the final step is applied with t at 1 or beyond
        // before the routine ends.
        if (elapsed >= info.SpraedTimeLength) co_return;
        co_await Engine::RoutineWait::NextFrame();
        elapsed += Engine::Time::deltaTime();
    }
}

Engine::Routine CurrencyEffector::Co_Absorb(Engine::Ref<CurrencyParticle> particle, float duration,
                                            Engine::Vector2 end) {
    if (!particle) co_return;
    const Engine::Vector2 start = particle->AnchoredPosition();
    float elapsed = 0;
    while (true) {
        if (!particle) co_return;
        const float t = duration > 0 ? elapsed / duration : 1.0f;
        particle->SetAnchoredPosition(
            Engine::Vector2::Lerp(start, end, Engine::Mathf::Clamp01(_absorb_MoveCurve.Evaluate(t))));
        // Begins at the scale the spread ends with, so the icon does not jump in size between
        // stages. With the defaults and a linear curve it is 0.85 halfway from 0.7 to 1.
        const float scale = _spread_EndScale + Engine::Mathf::Clamp01(_absorb_ScaleCurve.Evaluate(t)) *
                                                   (_absorb_EndScale - _spread_EndScale);
        particle->SetLocalScale(Engine::Vector3::one() * scale);
        if (elapsed >= duration) break;
        co_await Engine::RoutineWait::NextFrame();
        elapsed += Engine::Time::deltaTime();
    }
    // The particle is reset before listeners hear of the arrival, so they never see it still in
    // flight.
    particle->Init();
    _onAbsorbPartial.Invoke();
}

}  // namespace Quillfern::UI
