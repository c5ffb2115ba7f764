// Tracker: an orbit rig. It places itself on a sphere around a target transform (azimuth around
// the vertical, elevation from straight down, radius), looks at the target, and moves and turns
// toward that place with smoothing. The camera hangs under a child root; when the target changes,
// the rig jumps to the new orbit at once and the child root glides over from where the camera was,
// so nothing jumps on screen.
//
//   tracker->ChangeTarget(&unit->transform(), false, [] { Debug::Log("arrived"); });
//   tracker->SetRadius(20);                      // the next placement uses the new orbit
//
// In LateTick mode the rig places itself in its own LateUpdate; in Manual mode its owner calls
// Tracking() (the game's camera manager does, after it has set the radius for the frame).
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/serialize/AnimationCurve.h"
#include "studio/util/BehaviourBase.h"

namespace Slime::Ingame {

class Tracker : public Quillfern::Util::BehaviourBase {
public:
    enum class UpdateTime : std::int32_t { Manual = 0, LateTick = 1 };

    // Where the rig looks (begin) and where it sits (end, before the finish offset), and the
    // rotation that looks from end to begin.
    struct Orbit {
        Engine::Vector3 begin;
        Engine::Vector3 end;
        Engine::Quaternion rotation;
    };

    // ---- Target ----------------------------------------------------------------------------------
    Engine::Transform* Target() const { return _target.get(); }
    // A new target is taken at once when `immediate`, else by a glide of the child root; onDone
    // runs once the rig has arrived (at once when there is nothing to glide).
    void ChangeTarget(Engine::Transform* target, bool immediate, std::function<void()> onDone = {});
    bool IsChangingTarget() const { return _isChanging; }

    // ---- Orbit -----------------------------------------------------------------------------------
    float Azimuth() const { return _azimuth; }
    void SetAzimuth(float degrees);      // wrapped into 0..360
    float Elevation() const { return _elevation; }
    void SetElevation(float degrees);    // wrapped into 0..90, so 90 becomes 0
    float Radius() const { return _radius; }
    void SetRadius(float radius);        // negative becomes 0
    Engine::Vector3 BeginOffset() const { return _beginOffset; }
    void SetBeginOffset(Engine::Vector3 offset) { _beginOffset = offset; }
    Engine::Vector3 FinishOffset() const { return _finishOffset; }
    void SetFinishOffset(Engine::Vector3 offset) { _finishOffset = offset; }

    // ---- Placement -------------------------------------------------------------------------------
    // The orbit for the current target; begin and end are the rig's own position without one.
    Orbit CalculateTrackingInfo() const;
    // Places the rig with its own snap flags.
    void Tracking() { Tracking(_immediatelyMove, _immediatelyRotate); }
    void Tracking(bool immediatelyMove, bool immediatelyRotate);
    UpdateTime GetUpdateTime() const { return _updateTime; }
    void ChangeUpdateTime(UpdateTime updateTime) { _updateTime = updateTime; }

    void LateUpdate() override;

    template <class A>
    void Serialize(A& a) {
        a.Field("_updateTime", _updateTime);
        a.Field("_target", _target);
        a.Field("_azimuth", _azimuth);
        a.Field("_elevation", _elevation);
        a.Field("_radius", _radius);
        a.Field("_beginOffset", _beginOffset);
        a.Field("_finishOffset", _finishOffset);
        a.Field("_immediatelyMove", _immediatelyMove);
        a.Field("_immediatelyRotate", _immediatelyRotate);
        a.Field("_moveSpeed", _moveSpeed);
        a.Field("_rotateSpeedFactor", _rotateSpeedFactor);
        a.Field("_useChangeLerp", _useChangeLerp);
        a.Field("_changeUnitDist", _changeUnitDist);
        a.Field("_changeTimePerUnit", _changeTimePerUnit);
        a.Field("_changeTime_Min", _changeTime_Min);
        a.Field("_changeTime_Max", _changeTime_Max);
        a.Field("_changeCurve", _changeCurve);
        a.Field("_childRoot", _childRoot);
    }

private:
    Engine::Routine Co_ChangeLerp();
    void InvokeCompletions();

    UpdateTime _updateTime = UpdateTime::LateTick;
    Engine::Ref<Engine::Transform> _target;
    float _azimuth = 0;
    float _elevation = 60;
    float _radius = 15;
    Engine::Vector3 _beginOffset = Engine::Vector3::zero();
    Engine::Vector3 _finishOffset = Engine::Vector3::zero();
    bool _immediatelyMove = false;
    bool _immediatelyRotate = false;
    float _moveSpeed = 3.5f;
    float _rotateSpeedFactor = 15;
    bool _useChangeLerp = true;
    float _changeUnitDist = 2;
    float _changeTimePerUnit = 0.1f;
    float _changeTime_Min = 0.5f;
    float _changeTime_Max = 1.5f;
    Engine::AnimationCurve _changeCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::Ref<Engine::Transform> _childRoot;
    std::vector<std::function<void()>> _onDoneChangeTarget;
    Engine::RoutineHandle _coChangeLerp;
    bool _isChanging = false;
};

std::string_view ToString(Tracker::UpdateTime value);
bool Parse(std::string_view text, Tracker::UpdateTime& out);

}  // namespace Slime::Ingame
