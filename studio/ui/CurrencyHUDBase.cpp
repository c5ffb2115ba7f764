/*
 * Keeps the enabled counters grouped by class and animates their numbers. Enabling a counter adds
 * it to its group and registers a callback into RefreshAll, which passes a new amount to each
 * counter through OnRefresh. A gain becomes an entry in _obtainInfos that Co_CountUp raises and
 * finally folds into _value, while ShownValue adds up both. After OnRefresh, _value plus the
 * targets still in flight equals the amount it was given.
 */
#include "studio/ui/CurrencyHUDBase.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/routine/RoutineWait.h"

namespace Quillfern::UI {

namespace {
// Lower bound for a count-up: a single icon arrives first and last at the same moment, which would
// leave a window of 0.
constexpr float MIN_COUNT_UP_SECONDS = 0.25f;
}  // namespace

CurrencyHUDBase::HUDDict& CurrencyHUDBase::Dict() { return Engine::Runtime::Current().Services().Get<HUDDict>(); }

CurrencyHUDBase* CurrencyHUDBase::GetFocusedHUD(std::type_index type) {
    HUDDict& dict = Dict();
    auto it = dict.groups.find(type);
    if (it == dict.groups.end()) return nullptr;
    for (auto hud = it->second.List.rbegin(); hud != it->second.List.rend(); ++hud)
        if (*hud) return hud->get();
    return nullptr;
}

void CurrencyHUDBase::RefreshAll(std::type_index type, std::int32_t value, bool force) {
    HUDDict& dict = Dict();
    auto it = dict.groups.find(type);
    if (it == dict.groups.end()) return;
    HUDInfos& infos = it->second;
    const int frame = Engine::Time::frameCount();
    if (!force && infos.LastRefreshFrame == frame) return;
    infos.LastRefreshFrame = frame;
    // A refresh may enable or disable counters; walk a copy.
    const std::vector<Engine::Ref<CurrencyHUDBase>> list = infos.List;
    bool first = true;
    for (auto hud = list.rbegin(); hud != list.rend(); ++hud) {
        // Dead entries are passed over without clearing first, so the animation goes to the last
        // living counter.
        if (!*hud) continue;
        (*hud)->Refresh(value, !first);
        first = false;
    }
}

void CurrencyHUDBase::Awake() {
    _obtainInfos.clear();
    if (_fx) {
        _fx->Init();
        // The callback captures this, so OnDestroy has to remove it from the effector.
        _absorbConnection = _fx->OnAbsorbParticle().Add([this] { OnArrival(); });
    }
    Awake_();
}

void CurrencyHUDBase::OnDestroy() {
    if (_fx) _fx->OnAbsorbParticle().Remove(_absorbConnection);
    _absorbConnection = {};
    _obtainInfos.clear();
    OnDestroy_();
}

void CurrencyHUDBase::OnEnable() {
    // Here typeid yields the object's most derived class, which is what separates the groups. The
    // callback below captures only that type, not the counter.
    const std::type_index type = typeid(*this);
    Dict().groups[type].List.emplace_back(this);
    _changeConnection = RegistEvent([type](std::int32_t value) { RefreshAll(type, value, false); });
    // Picks up whatever changed while the counter was disabled, without animating it.
    OnRefresh(GetCurrencyValue_FromUserData(), true);
    OnEnable_();
}

void CurrencyHUDBase::OnDisable() {
    OnDisable_();
    HUDDict& dict = Dict();
    if (auto it = dict.groups.find(typeid(*this)); it != dict.groups.end()) {
        std::erase_if(it->second.List,
                      [this](const Engine::Ref<CurrencyHUDBase>& hud) { return !hud || hud.get() == this; });
    }
    UnregistEvent(_changeConnection);
    _changeConnection = {};
}

void CurrencyHUDBase::Start() { Start_(); }

void CurrencyHUDBase::Refresh(bool useSkipAnim) { OnRefresh(GetCurrencyValue_FromUserData(), useSkipAnim); }

void CurrencyHUDBase::Refresh(std::int32_t value, bool useSkipAnim) { OnRefresh(value, useSkipAnim); }

void CurrencyHUDBase::OnRefresh(std::int32_t value, bool useSkipAnim) {
    if (useSkipAnim) {
        // Running count-ups hold iterators into _obtainInfos, so they must stop before the list is
        // cleared.
        StopAllRoutines();
        if (_fx) _fx->HideAllParticle();
        _obtainInfos.clear();
        _value = value;
    } else {
        std::int64_t target = _value;
        for (const ObtainInfo& gain : _obtainInfos) target += gain.Target;
        // Compares with where the number is heading, not with what it shows. With 100 settled and
        // 20 in flight, a new amount of 150 adds a gain of 30; an amount of 110 lowers the settled
        // part to 90, and the flight still ends at 110. The sum is 64-bit so that adding gains
        // cannot overflow it.
        const std::int64_t delta = static_cast<std::int64_t>(value) - target;
        if (delta > 0 && gameObject().activeInHierarchy()) {
            _obtainInfos.push_back({0, static_cast<std::int32_t>(delta)});
            // A list iterator stays valid while other gains are added or erased, so each routine
            // can keep its own.
            StartRoutine(Co_CountUp(std::prev(_obtainInfos.end())));
            return;
        }
        _value = static_cast<std::int32_t>(_value + delta);
    }
    ShowValue();
}

std::int32_t CurrencyHUDBase::ShownValue() const {
    double current = _value;
    for (const ObtainInfo& gain : _obtainInfos) current += gain.Current;
    // The settled part can be negative for a while: from 0 with 50 in flight, a drop to 20 makes
    // it -30. The counter then shows 0 until the gain passes 30, and ends at 20.
    return std::max<std::int32_t>(0, static_cast<std::int32_t>(Engine::NumberFormat::RoundHalfEven(current, 0)));
}

void CurrencyHUDBase::ShowValue() {
    const std::int32_t current = ShownValue();
    if (_valueTMP) _valueTMP->SetText(ValueToString(current));
    ApplyValue_ForUI_(current);
}

Engine::Routine CurrencyHUDBase::Co_CountUp(std::list<ObtainInfo>::iterator gain) {
    const std::int32_t amount = gain->Target;
    float window = MIN_COUNT_UP_SECONDS;
    if (_useAbsorbFx && _fx) {
        // With the defaults, a gain of 10 flies 8 icons and a gain of 100 is capped at 30.
        const int icons = std::clamp(Engine::Mathf::RoundToInt(_fxCountPerValue * static_cast<float>(amount)),
                                     _minFxMaxCountPerObtain, _maxFxMaxCountPerObtain);
        struct Report {
            bool arrived = false;
            float minTime = 0, maxTime = 0;
        };
        // Shared: the effector may answer after this routine was stopped.
        auto report = std::make_shared<Report>();
        auto onPlayAbsorb = [report](float minTime, float maxTime) {
            report->arrived = true;
            report->minTime = minTime;
            report->maxTime = maxTime;
        };
        if (_fxIcon) {
            _fx->Play(icons, onPlayAbsorb, nullptr, _fxIcon, _fxSize);
        } else {
            // A zero size means none was set, so the flying icons take the size of the counter's
            // own icon.
            Engine::Vector2 size = _fxSize;
            if (_icon && size == Engine::Vector2::zero() && _icon->rectTransform())
                size = _icon->rectTransform()->rect().size();
            _fx->Play(icons, onPlayAbsorb, nullptr, _icon ? _icon->sprite() : Engine::Ref<Engine::Sprite>{}, size);
        }
        while (!report->arrived) co_await Engine::RoutineWait::NextFrame();
        // The number climbs between the first and last arrival: a report of 0.3 and 0.7 waits 0.3
        // s, then counts for 0.4 s. A report of (0, 0) counts at once for the minimum time.
        window = std::max(MIN_COUNT_UP_SECONDS, report->maxTime - report->minTime);
        if (report->minTime > 0) co_await Engine::RoutineWait::Seconds(report->minTime);
    }

    float elapsed = 0;
    while (elapsed < window) {
        elapsed += Engine::Time::deltaTime();
        // Computed from the elapsed share instead of summed per frame, so it ends on the full
        // amount.
        gain->Current = std::min(1.0f, elapsed / window) * static_cast<float>(amount);
        ShowValue();
        // Without an effector no icon arrives, so each counting frame stands in for an arrival.
        if (_useAbsorbFx && !_fx) OnArrival();
        co_await Engine::RoutineWait::NextFrame();
    }
    // The whole integer moves into _value and its entry goes with no wait between, so no frame
    // shows the gain twice or not at all.
    _value += amount;
    _obtainInfos.erase(gain);
    ShowValue();
}

// Icon animation and haptics are each held to their own interval, while OnAbsorbParticle_ runs on
// every call.
void CurrencyHUDBase::OnArrival() {
    const float now = Engine::Time::time();
    if (now - _lastAnimAt > Interval_Anim()) {
        _lastAnimAt = now;
        PlayIconAnim();
    }
    if (now - _lastHapticAt > Interval_Haptic()) {
        _lastHapticAt = now;
        PlayHaptic();
    }
    OnAbsorbParticle_();
}

void CurrencyHUDBase::PlayIconAnim() {
    if (!_iconAnim) return;
    _iconAnim->Stop();
    _iconAnim->Play();
}

std::string CurrencyHUDBase::ValueToString(std::int32_t value) { return Engine::NumberFormat::Format("{0:0}", value); }

void CurrencyHUDBase::SetAbsorbPoint_FromUI(Engine::Vector3 worldPosition) {
    if (_fx) _fx->SetAbsorbPoint_FromUI(worldPosition);
}

void CurrencyHUDBase::SetSpreadPoint_FromUI(Engine::Vector3 worldPosition) {
    if (_fx) _fx->SetSpreadPoint_FromUI(worldPosition);
}

void CurrencyHUDBase::SetIcon(Engine::Ref<Engine::Sprite> icon) {
    if (_icon) _icon->SetSprite(std::move(icon));
}

// Read when a gain's routine starts, so icons already in flight keep their look.
void CurrencyHUDBase::SetFxInfo(Engine::Ref<Engine::Sprite> icon, Engine::Vector2 size) {
    _fxIcon = std::move(icon);
    _fxSize = size;
}

void CurrencyHUDBase::ClearFxInfo() {
    _fxIcon = {};
    _fxSize = Engine::Vector2::zero();
}

}  // namespace Quillfern::UI
