/*
 * Keeps an orbit camera on a target. Apply binds the objects and builds one radius per level; the
 * tracking calls then choose a target and start a radius animation, so they need Apply first. Each
 * frame OnUpdate blends the radius and looks for prey in the line of sight, and OnLateUpdate lets
 * the rig follow. The two zoom multipliers scale the end radius at that point, so a zoom change
 * needs no new radius animation. Bound objects are weak references and are resolved again at each
 * use.
 */
#include "game/presentation/PlayerTracker.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/HideFlags.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/routine/RoutineWait.h"
#include "game/presentation/PlayerTrackerBehaviour.h"
#include "game/presentation/Tracker.h"
#include "game/prey/PreyBase.h"
#include "game/stage/StageGlobalSettings.h"

namespace Slime::Ingame {

namespace {

void Done(const std::function<void()>& onDone) {
    if (onDone) onDone();
}

}  // namespace

// The behaviour sits on an object that survives scene loads and holds a raw pointer back, so it is
// cleared here in case the component is still alive.
PlayerTracker::~PlayerTracker() {
    if (PlayerTrackerBehaviour* behaviour = _behaviour.get()) behaviour->SetManager(nullptr);
}

// ---- Life cycle ----------------------------------------------------------------------------------

bool PlayerTracker::OnInit() {
    _layerPrey = Engine::LayerMask::NameToLayer("Prey");

    Engine::GameObject* host = Engine::GameObject::Create("PlayerTrackerBehaviour");
    host->SetHideFlags(Engine::HideFlags::HideAndDontSave);
    Engine::Object::DontDestroyOnLoad(host);
    PlayerTrackerBehaviour* behaviour = host->AddComponent<PlayerTrackerBehaviour>();
    behaviour->SetManager(this);
    _behaviour = behaviour;

    // The sphere cast writes into this buffer without allocating, so it must have its full size
    // before the first cast; an empty one turns CheckTransparent off.
    _transparentTargets.assign(TRANSPARENT_TARGET_CAPACITY, Engine::RaycastHit());
    return true;
}

void PlayerTracker::OnRelease() {
    if (PlayerTrackerBehaviour* behaviour = _behaviour.get()) {
        // Detached before the destroy call, so no further tick can reach the manager through this
        // component.
        behaviour->SetManager(nullptr);
        Engine::Object::Destroy(&behaviour->gameObject());
    }
    _behaviour.Reset();
    _coZoom = {};
    _cam.Reset();
    _camAnim.Reset();
    _camTracker.Reset();
    _playerUnit.Reset();
    _trackingRadiusList.clear();
    _maximumRadius = 0;
    _maximumScale = 0;
    _trackingTarget.Reset();
    _transparentTargets.clear();
}

// Casts sideways from the engine object to the interface; a dead reference gives null, and
// dynamic_cast keeps it null.
ITrackable* PlayerTracker::Resolve(const Engine::Ref<Engine::Object>& trackable) {
    return dynamic_cast<ITrackable*>(trackable.get());
}

// ITrackable itself is no engine object, so the weak reference is taken on the object that
// implements it.
Engine::Ref<Engine::Object> PlayerTracker::Hold(ITrackable* trackable) {
    return Engine::Ref<Engine::Object>(dynamic_cast<Engine::Object*>(trackable));
}

// ---- Binding -------------------------------------------------------------------------------------

void PlayerTracker::Apply(Engine::Camera* camera, Tracker* camTracker, ITrackable* playerUnit,
                          const std::vector<float>& unitScaleList) {
    PlayerTracker& self = Instance_();
    self._cam = camera;
    self._camAnim = camera ? camera->GetComponent<Engine::Animator>() : nullptr;
    self._camTracker = camTracker;
    self._playerUnit = Hold(playerUnit);
    self._playerTrackingLevel = playerUnit ? playerUnit->Level() : 0;
    self._zoomMultiplier = self.PreferredZoomMultiplier();
    self._zoomMultiplier_Ext = 1;
    if (camTracker) camTracker->ChangeUpdateTime(Tracker::UpdateTime::Manual);
    // Both curves must be in place before OnCalcLevelRadius, which evaluates the calc curve for
    // every level.
    self._camRadiusCurve = Settings::StageGlobalSettings::CamRadiusCurve();
    self._camRadiusCalcCurve = Settings::StageGlobalSettings::CamRadiusCalcCurve();
    self.OnCalcLevelRadius(unitScaleList);
}

void PlayerTracker::SetEnableCam(bool enable) {
    if (Engine::Camera* cam = Instance_()._cam.get()) cam->SetEnabled(enable);
}

void PlayerTracker::Clear() {
    PlayerTracker& self = Instance_();
    self._cam.Reset();
    self._camAnim.Reset();
    self._camTracker.Reset();
    self._playerUnit.Reset();
    self._playerTrackingLevel = 0;
    self._trackingRadiusList.clear();
    self._maximumRadius = 0;
    self._maximumScale = 0;
    self._trackingTarget.Reset();
    self._zoomMultiplier = self.PreferredZoomMultiplier();
    self._zoomMultiplier_Ext = 1;
}

// ---- Radius table and animation ------------------------------------------------------------------

void PlayerTracker::OnCalcLevelRadius(const std::vector<float>& scales) {
    _trackingRadiusList.clear();
    _maximumRadius = 0;
    _maximumScale = 0;
    if (scales.empty()) return;
    const size_t n = scales.size();
    for (size_t i = 0; i < n; ++i) {
        // A ladder of one level has nothing to normalise against: that level is the largest.
        const float size = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 1.0f;
        _trackingRadiusList.push_back(_camRadiusCalcCurve.Evaluate(size) * scales[i] * RADIUS_CALC_FACTOR_PER_SCALE);
    }
    _maximumScale = scales.back();
    _maximumRadius = _trackingRadiusList.back() * ZOOM_MAX_CLAC_FACTOR;
}

float PlayerTracker::GetTrackingRadiusFromLevel(int level) const {
    // Levels below 1 are turned away first, so neither the cast nor level - 1 can wrap round to a
    // huge index.
    if (level < 1 || static_cast<size_t>(level) > _trackingRadiusList.size()) return 0;
    return _trackingRadiusList[static_cast<size_t>(level - 1)];
}

void PlayerTracker::AnimateRadiusTo(float endRadius, float time) {
    Tracker* rig = _camTracker.get();
    if (!rig) return;
    const float now = Engine::Time::time();
    _trackingRadius_StartAt = now;
    _trackingRadius_EndAt = now + time;
    // Starts from the radius the rig has now, so a change that interrupts another goes on without
    // a jump. With a time of 0 the end is already reached and OnUpdate takes the goal directly.
    _trackingRadius_Start = rig->Radius();
    _trackingRadius_End = endRadius;
}

void PlayerTracker::OnUpdateTrackingLevel(int level, float time) { AnimateRadiusTo(GetTrackingRadiusFromLevel(level), time); }

void PlayerTracker::OnUpdateTrackingScale(float scale, float time) {
    // The table normalises by position in the ladder, this by share of the largest scale: scale 2
    // under a maximum of 8 reads the curve at 0.25. Without a ladder the maximum is 0 and the
    // division is skipped.
    const float size = _maximumScale > 0 ? scale / _maximumScale : 0;
    AnimateRadiusTo(_camRadiusCalcCurve.Evaluate(size) * scale * RADIUS_CALC_FACTOR_PER_SCALE, time);
}

// ---- Following -----------------------------------------------------------------------------------

void PlayerTracker::FollowPlayer(bool immediate, float radiusTime, std::function<void()> onDone) {
    ITrackable* unit = Resolve(_playerUnit);
    Tracker* rig = _camTracker.get();
    // With nothing to follow the callback still runs, at once, so a caller waiting on it is not
    // left hanging.
    if (!unit || !rig) return Done(onDone);
    _trackingTarget = _playerUnit;
    rig->ChangeTarget(unit->TF(), immediate, std::move(onDone));
    OnUpdateTrackingLevel(_playerTrackingLevel, radiusTime);
}

void PlayerTracker::SetTrackingPlayer_ForIntroReady() {
    PlayerTracker& self = Instance_();
    ITrackable* unit = Resolve(self._playerUnit);
    Tracker* rig = self._camTracker.get();
    if (!unit || !rig) return;
    self._trackingTarget = self._playerUnit;
    rig->ChangeTarget(unit->TF(), true);
    // Sets only the end radius, without starting an animation: once an earlier one has run out,
    // OnUpdate applies it directly. The factor of 10 is still subject to the _maximumRadius cap
    // there.
    self._trackingRadius_End = self.GetTrackingRadiusFromLevel(unit->Level()) * ZOOM_INTRO_MULTIPLIER;
}

void PlayerTracker::SetTrackingPlayer_ForIntro(std::function<void()> onDone) {
    Instance_().FollowPlayer(true, TRACKING_RADIUS_TIME_INTRO, std::move(onDone));
}

void PlayerTracker::SetTrackingPlayer(bool immediate, std::function<void()> onDone) {
    // An immediate switch also gets a radius time of 0, so position and radius change together.
    Instance_().FollowPlayer(immediate, immediate ? 0.0f : TRACKING_RADIUS_TIME_DEFAULT, std::move(onDone));
}

void PlayerTracker::SetTrackingTarget(ITrackable* target, std::function<void()> onDone) {
    PlayerTracker& self = Instance_();
    Tracker* rig = self._camTracker.get();
    if (!target || !rig) return Done(onDone);
    self._trackingTarget = Hold(target);
    rig->ChangeTarget(target->TF(), false, std::move(onDone));
    // The target's level is looked up in the slime's own radius table, so a level beyond that
    // ladder gives a radius of 0.
    self.OnUpdateTrackingLevel(target->Level(), TRACKING_RADIUS_TIME_DEFAULT);
}

void PlayerTracker::UpdatePlayerTrackingLevel(int level) {
    PlayerTracker& self = Instance_();
    // An unchanged level is ignored, so a repeated report does not restart the radius animation.
    if (!Resolve(self._playerUnit) || level == self._playerTrackingLevel) return;
    self._playerTrackingLevel = level;
    self.OnUpdateTrackingLevel(level, TRACKING_RADIUS_TIME_LEVEL_UP);
}

void PlayerTracker::UpdatePlayerTrackingScale() {
    PlayerTracker& self = Instance_();
    ITrackable* unit = Resolve(self._playerUnit);
    if (!unit || !unit->TF()) return;
    self.OnUpdateTrackingScale(unit->TF()->localScale().x, TRACKING_RADIUS_TIME_LEVEL_UP);
}

void PlayerTracker::SetTrackingInfo(const TrackingInfo& info) {
    PlayerTracker& self = Instance_();
    // Stored even without a rig; it enters the goal radius at the next OnUpdate.
    self._zoomMultiplier_Ext = info.ZoomMultiplier_Ext;
    if (Tracker* rig = self._camTracker.get()) {
        rig->SetElevation(info.Elevation);
        rig->SetFinishOffset(info.FinishOffset);
    }
}

void PlayerTracker::StopTracking() { Instance_()._trackingTarget.Reset(); }

void PlayerTracker::ManualTracking(const Engine::Vector3& position, const Engine::Quaternion& rotation) {
    PlayerTracker& self = Instance_();
    // The target is dropped first; otherwise the next frame's ticks would go on steering the rig
    // away from this pose.
    self._trackingTarget.Reset();
    if (Tracker* rig = self._camTracker.get()) rig->transform().SetPositionAndRotation(position, rotation);
}

void PlayerTracker::PlayGameOver() {
    if (Engine::Animator* anim = Instance_()._camAnim.get()) anim->SetBool(Engine::Animator::StringToHash("GameOver"), true);
}

// ---- Zoom ----------------------------------------------------------------------------------------

bool PlayerTracker::ZoomInOut() { return Engine::PlayerPrefs::GetInt(CACHE_ZOOM_IN_OUT, 0) == 1; }

float PlayerTracker::PreferredZoomMultiplier() const { return ZoomInOut() ? ZOOM_OUT_MULTIPLIER : ZOOM_IN_MULTIPLIER; }

void PlayerTracker::SetZoomInOut(bool zoomOut) {
    PlayerTracker& self = Instance_();
    Engine::PlayerPrefs::SetInt(CACHE_ZOOM_IN_OUT, zoomOut ? 1 : 0);
    const float to = zoomOut ? ZOOM_OUT_MULTIPLIER : ZOOM_IN_MULTIPLIER;
    PlayerTrackerBehaviour* behaviour = self._behaviour.get();
    // Without a host for the routine there is no blend, so the multiplier takes its final value at
    // once.
    if (!behaviour) {
        self._zoomMultiplier = to;
        return;
    }
    // Two blends would both write _zoomMultiplier, so the running one is stopped before the next
    // starts.
    behaviour->StopRoutine(self._coZoom);
    self._coZoom = behaviour->StartRoutine(self.Co_ZoomInOut(to));
}

Engine::Routine PlayerTracker::Co_ZoomInOut(float to) {
    // Starts from the current multiplier, so a switch back halfway, say at 1.5, eases from 1.5 to
    // 1 instead of jumping to 2 first.
    const float from = _zoomMultiplier;
    const Engine::AnimationCurve curve = Settings::StageGlobalSettings::CamRadiusCurve();
    const float startAt = Engine::Time::time();
    for (;;) {
        const float elapsed = Engine::Time::time() - startAt;
        if (elapsed >= ZOOM_CHANGE_TIME) break;
        const float t = Engine::Mathf::Clamp01(curve.Evaluate(elapsed / ZOOM_CHANGE_TIME));
        _zoomMultiplier = from + (to - from) * t;
        co_await Engine::RoutineWait::NextFrame();
    }
    // The loop ends before the curve is read at its end, so the exact target is set here.
    _zoomMultiplier = to;
    _coZoom = {};
}

// ---- Frame ticks ---------------------------------------------------------------------------------

void PlayerTracker::OnUpdate() {
    Tracker* rig = _camTracker.get();
    if (!rig || !Resolve(_trackingTarget)) return;

    // Worked out anew each frame, so zoom changes show even during a radius animation. An end
    // radius of 40 zoomed out by 2 gives 80, or _maximumRadius if that is smaller.
    const float goal = Engine::Mathf::Min(_maximumRadius, _trackingRadius_End * _zoomMultiplier * _zoomMultiplier_Ext);
    const float now = Engine::Time::time();
    float radius = goal;
    // Inside this branch the end lies after now, and so after the start, which keeps the division
    // away from zero. From 10 to a goal of 20, a curve value of 0.5 gives 15.
    if (now < _trackingRadius_EndAt) {
        const float progress = (now - _trackingRadius_StartAt) / (_trackingRadius_EndAt - _trackingRadius_StartAt);
        const float t = Engine::Mathf::Clamp01(_camRadiusCurve.Evaluate(progress));
        radius = _trackingRadius_Start + (goal - _trackingRadius_Start) * t;
    }
    rig->SetRadius(radius);

    CheckTransparent();
}

void PlayerTracker::OnLateUpdate() {
    Tracker* rig = _camTracker.get();
    if (!rig || !Resolve(_trackingTarget)) return;
    rig->Tracking();
}

void PlayerTracker::CheckTransparent() {
    ITrackable* unit = Resolve(_playerUnit);
    Engine::Camera* cam = _cam.get();
    // A layer that was not found is negative and could not be used as the shift for the mask
    // below.
    if (!unit || !unit->TF() || !cam || _transparentTargets.empty() || _layerPrey < 0) return;
    const int level = unit->Level();
    if (level >= TRANSPARENT_OFF_CONDITION) return;

    const Engine::Vector3 from = cam->transform().position();
    const Engine::Vector3 delta = unit->TF()->position() - from;
    const float distance = delta.magnitude();
    // Camera and slime at nearly the same point give no usable direction, so zero is passed rather
    // than dividing by a tiny distance.
    const Engine::Vector3 direction = distance <= 0.00001f ? Engine::Vector3::zero() : delta / distance;
    // The cast widens with the level: 0.001 at level 1, 0.038 at level 3, and 0.075 from level 5
    // on.
    const float grow = Engine::Mathf::Clamp01(static_cast<float>(level - 1) /
                                              static_cast<float>(TRANSPARENT_CHECK_RADIUS_MAX_CONDITION_LEVEL - 1));
    const float radius = TRANSPARENT_CHECK_RADIUS_MIN + (TRANSPARENT_CHECK_RADIUS_MAX - TRANSPARENT_CHECK_RADIUS_MIN) * grow;

    const int count = Engine::Physics::SphereCastNonAlloc(from, radius, direction, _transparentTargets.data(),
                                                          static_cast<int>(_transparentTargets.size()), distance,
                                                          1 << _layerPrey);
    // Only the first count entries belong to this cast; later ones may be left from earlier
    // frames.
    for (int i = 0; i < count; ++i) {
        Prey::PreyBase* prey = Prey::PreyBase::Identify(_transparentTargets[static_cast<size_t>(i)].collider());
        // Only prey at least two levels above the slime fade: at level 3, prey of level 5 does and
        // level 4 does not. The call repeats every frame while the prey is in the way.
        if (prey && prey->Level() - level >= TRANSPARENT_CONDITION_DELTA_LEVEL) prey->RefreshTransparentTime();
    }
}

}  // namespace Slime::Ingame
