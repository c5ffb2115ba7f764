/*
 * Turns azimuth, elevation and radius into a place and rotation around the target, then brings the
 * rig there by a bounded step per call or by a snap. ChangeTarget snaps, starts a glide routine,
 * or leaves the travel to later Tracking calls. It shares _isChanging, the routine handle and the
 * list of waiting completions with that routine.
 */
#include "game/presentation/Tracker.h"

#include <array>
#include <utility>

#include "engine/core/EnumText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/routine/RoutineWait.h"

namespace Slime::Ingame {

namespace {

constexpr std::pair<Tracker::UpdateTime, std::string_view> kUpdateTimeNames[] = {
    {Tracker::UpdateTime::Manual, "Manual"},
    {Tracker::UpdateTime::LateTick, "LateTick"},
};

}  // namespace

std::string_view ToString(Tracker::UpdateTime value) { return Engine::EnumText::Name(kUpdateTimeNames, value); }

bool Parse(std::string_view text, Tracker::UpdateTime& out) {
    return Engine::EnumText::Value(kUpdateTimeNames, text, out);
}

void Tracker::SetAzimuth(float degrees) { _azimuth = Engine::Mathf::Repeat(degrees, 360); }

void Tracker::SetElevation(float degrees) {
    // The wrap runs over 90 degrees, so 100 becomes 10 and -10 becomes 80.
    _elevation = Engine::Mathf::Repeat(degrees, 90);
    if (_elevation >= 90) _elevation = 0;
}

void Tracker::SetRadius(float radius) { _radius = Engine::Mathf::Max(0.0f, radius); }

// Elevation is measured from the vertical, so the sine gives the horizontal distance and the
// cosine the height. With the defaults (azimuth 0, elevation 60, radius 15) the rig sits about 13
// units out along negative z and 7.5 up, pitched by 30 degrees.
Tracker::Orbit Tracker::CalculateTrackingInfo() const {
    using Engine::Mathf;
    const Engine::Transform* target = _target.get();
    const Engine::Vector3 begin = (target ? target->position() : transform().position()) + _beginOffset;
    const float elevation = _elevation * Mathf::Deg2Rad;
    const float azimuth = (_azimuth - 90) * Mathf::Deg2Rad;
    const float h = _radius * Mathf::Sin(elevation);
    const float v = _radius * Mathf::Cos(elevation);
    const Engine::Vector3 end = begin + Engine::Vector3(Mathf::Cos(azimuth) * h, v, Mathf::Sin(azimuth) * h);
    return {begin, end, Engine::Quaternion::Euler(90 - _elevation, -_azimuth, 0)};
}

void Tracker::Tracking(bool immediatelyMove, bool immediatelyRotate) {
    if (!_target) return;
    const Orbit orbit = CalculateTrackingInfo();
    Engine::Transform& rig = transform();
    const float dt = Engine::Time::deltaTime();

    if (immediatelyMove) {
        rig.SetPosition(orbit.end + _finishOffset);
    } else {
        const Engine::Vector3 from = rig.position() - _finishOffset;
        rig.SetPosition(Engine::Vector3::MoveTowards(from, orbit.end, _moveSpeed * dt) + _finishOffset);
    }

    // The smooth turn closes a share of the remaining difference per call: 0.02 s at factor 15
    // closes 0.3 of it.
    if (immediatelyRotate)
        rig.SetLocalRotation(orbit.rotation);
    else
        rig.SetLocalRotation(Engine::Quaternion::Lerp(rig.localRotation(), orbit.rotation, dt * _rotateSpeedFactor));
}

void Tracker::LateUpdate() {
    if (_updateTime == UpdateTime::LateTick) Tracking();
}

void Tracker::ChangeTarget(Engine::Transform* target, bool immediate, std::function<void()> onDone) {
    if (target == _target.get()) {
        // A repeated target joins the running glide instead of restarting it, whatever `immediate`
        // says.
        if (_isChanging) {
            if (onDone) _onDoneChangeTarget.push_back(std::move(onDone));
        } else if (onDone) {
            onDone();
        }
        return;
    }

    _target = target;
    if (immediate) {
        Tracking(true, true);
        if (onDone) onDone();
        return;
    }

    // An inactive rig cannot run the glide; it then travels at its normal speed like a rig
    // without a child root, so the completion is never lost.
    if (_useChangeLerp && _childRoot && gameObject().activeInHierarchy()) {
        if (onDone) _onDoneChangeTarget.push_back(std::move(onDone));
        // Completions queued for the interrupted glide stay in the list and run when the new one
        // ends.
        StopRoutine(_coChangeLerp);
        _isChanging = false;
        _coChangeLerp = StartRoutine(Co_ChangeLerp());
        return;
    }

    if (onDone) onDone();
}

Engine::Routine Tracker::Co_ChangeLerp() {
    _isChanging = true;
    const Engine::Vector3 childWorld = _childRoot->position();
    Tracking(true, true);
    _childRoot->SetPosition(childWorld);

    // The remaining offset is local to the rig, so the glide keeps up while the rig follows a
    // moving target.
    const Engine::Vector3 from = _childRoot->localPosition();
    // With the defaults an offset of 14 units takes 7 * 0.1 = 0.7 s, while one of 4 gives 0.2 s
    // and is raised to 0.5.
    const float units = _changeUnitDist > 0 ? from.magnitude() / _changeUnitDist : 0;
    const float duration = Engine::Mathf::Clamp(units * _changeTimePerUnit, _changeTime_Min, _changeTime_Max);
    const float startAt = Engine::Time::time();
    for (;;) {
        const float elapsed = Engine::Time::time() - startAt;
        // Tested before the division below, so a duration of zero ends the loop instead of
        // dividing by it.
        if (elapsed >= duration || !_childRoot) break;
        const float t = Engine::Mathf::Clamp01(_changeCurve.Evaluate(elapsed / duration));
        _childRoot->SetLocalPosition(Engine::Vector3::LerpUnclamped(from, Engine::Vector3::zero(), t));
        co_await Engine::RoutineWait::NextFrame();
    }

    if (_childRoot) _childRoot->SetLocalPosition(Engine::Vector3::zero());
    // The state is reset before the callbacks run, so one of them can call ChangeTarget and start
    // another glide.
    _isChanging = false;
    _coChangeLerp = {};
    InvokeCompletions();
}

void Tracker::InvokeCompletions() {
    // The list is taken out first: a callback that queues another completion then adds to the
    // member, not to the vector being looped over.
    std::vector<std::function<void()>> completions = std::move(_onDoneChangeTarget);
    _onDoneChangeTarget.clear();
    for (auto& done : completions) done();
}

}  // namespace Slime::Ingame
