// PlayerTracker: the game camera's manager. It binds the camera, its orbit rig (Tracker) and the
// playable unit, turns the unit's level (or scale) into an orbit radius through the stage's scale
// ladder, animates radius changes, applies the player's zoom-out preference, hands the rig to
// other targets, and makes prey that hide the slime from the camera see-through.
//
//   PlayerTracker::Apply(cam, rig, unit, settings.ScaleUpValueList());
//   PlayerTracker::SetTrackingPlayer(true, {});
//   unit->LevelUpEvent.Add([unit] { PlayerTracker::UpdatePlayerTrackingLevel(unit->Level()); });
//
// It is not a scene component: a hidden PlayerTrackerBehaviour that survives scene loads lends
// it the frame ticks and runs its routines. While no tracking target is set it does nothing per
// frame. Units and targets are held weakly: a destroyed one reads as none.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/serialize/AnimationCurve.h"
#include "game/common/ManagerBase.h"
#include "game/presentation/ITrackable.h"

namespace Engine {
class Animator;
class Camera;
}  // namespace Engine

namespace Slime::Ingame {

class PlayerTrackerBehaviour;
class Tracker;

class PlayerTracker final : public Common::ManagerBase<PlayerTracker> {
public:
    static constexpr float RADIUS_CALC_FACTOR_PER_SCALE = 19;
    static constexpr float TRACKING_RADIUS_TIME_INTRO = 0.75f;
    static constexpr float TRACKING_RADIUS_TIME_DEFAULT = 0.35f;
    static constexpr float TRACKING_RADIUS_TIME_LEVEL_UP = 0.15f;
    static constexpr float ZOOM_MAX_CLAC_FACTOR = 1.35f;
    static constexpr float ZOOM_INTRO_MULTIPLIER = 10;
    static constexpr float ZOOM_IN_MULTIPLIER = 1;
    static constexpr float ZOOM_OUT_MULTIPLIER = 2;
    static constexpr float ZOOM_CHANGE_TIME = 0.35f;
    static constexpr std::string_view CACHE_ZOOM_IN_OUT = "zoom_in_out";
    static constexpr int TRANSPARENT_CHECK_RADIUS_MAX_CONDITION_LEVEL = 5;
    static constexpr float TRANSPARENT_CHECK_RADIUS_MIN = 0.001f;
    static constexpr float TRANSPARENT_CHECK_RADIUS_MAX = 0.075f;
    static constexpr int TRANSPARENT_CONDITION_DELTA_LEVEL = 2;
    static constexpr int TRANSPARENT_OFF_CONDITION = 20;
    static constexpr int TRANSPARENT_TARGET_CAPACITY = 10;

    // The boss fight's camera: an extra zoom factor, the rig's elevation and finish offset.
    struct TrackingInfo {
        float ZoomMultiplier_Ext = 1;
        float Elevation = 60;
        Engine::Vector3 FinishOffset = Engine::Vector3::zero();
    };

    PlayerTracker() = default;
    ~PlayerTracker() override;

    // ---- Binding ---------------------------------------------------------------------------------
    // Binds camera, rig and unit, switches the rig to manual placement and builds the radius table
    // (one radius per level) from the stage's scale ladder.
    static void Apply(Engine::Camera* camera, Tracker* camTracker, ITrackable* playerUnit,
                      const std::vector<float>& unitScaleList);
    static void SetEnableCam(bool enable);
    // Forgets camera, rig, unit, level, table and target; the zoom follows the preference again.
    static void Clear();

    // ---- Following -------------------------------------------------------------------------------
    // Jumps to the unit, far out (ZOOM_INTRO_MULTIPLIER times its level's radius).
    static void SetTrackingPlayer_ForIntroReady();
    // Jumps to the unit and zooms in to its level's radius over TRACKING_RADIUS_TIME_INTRO.
    static void SetTrackingPlayer_ForIntro(std::function<void()> onDone);
    static void SetTrackingPlayer(bool immediate, std::function<void()> onDone);
    static void SetTrackingTarget(ITrackable* target, std::function<void()> onDone);
    // Only for a bound unit and a level other than the tracked one.
    static void UpdatePlayerTrackingLevel(int level);
    // The radius of the unit's current scale over TRACKING_RADIUS_TIME_LEVEL_UP.
    static void UpdatePlayerTrackingScale();
    static void SetTrackingInfo(const TrackingInfo& info);
    // No target: per-frame work stops.
    static void StopTracking();
    // No target; the rig is put at that world pose.
    static void ManualTracking(const Engine::Vector3& position, const Engine::Quaternion& rotation);
    static void PlayGameOver();

    // ---- Zoom preference -------------------------------------------------------------------------
    static bool ZoomInOut();
    // Stores the preference and eases the zoom to it over ZOOM_CHANGE_TIME.
    static void SetZoomInOut(bool zoomOut);

    // ---- Queries ---------------------------------------------------------------------------------
    // radius[level - 1] of the table; 0 outside it or without one.
    float GetTrackingRadiusFromLevel(int level) const;
    float MaximumRadius() const { return _maximumRadius; }
    float ZoomMultiplier() const { return _zoomMultiplier; }
    ITrackable* TrackingTarget() const { return Resolve(_trackingTarget); }
    int PlayerTrackingLevel() const { return _playerTrackingLevel; }

    // ---- Frame ticks (forwarded by PlayerTrackerBehaviour) ----------------------------------------
    void OnUpdate();
    void OnLateUpdate();

protected:
    bool OnInit() override;
    void OnRelease() override;

private:
    static ITrackable* Resolve(const Engine::Ref<Engine::Object>& trackable);
    static Engine::Ref<Engine::Object> Hold(ITrackable* trackable);

    void OnCalcLevelRadius(const std::vector<float>& scales);
    void OnUpdateTrackingLevel(int level, float time);
    void OnUpdateTrackingScale(float scale, float time);
    void AnimateRadiusTo(float endRadius, float time);
    void FollowPlayer(bool immediate, float radiusTime, std::function<void()> onDone);
    void CheckTransparent();
    float PreferredZoomMultiplier() const;
    Engine::Routine Co_ZoomInOut(float to);

    int _layerPrey = -1;
    Engine::Ref<PlayerTrackerBehaviour> _behaviour;
    Engine::Ref<Engine::Camera> _cam;
    Engine::Ref<Engine::Animator> _camAnim;
    Engine::Ref<Tracker> _camTracker;
    Engine::Ref<Engine::Object> _playerUnit;
    int _playerTrackingLevel = 0;
    std::vector<float> _trackingRadiusList;
    float _maximumRadius = 0;
    float _maximumScale = 0;
    Engine::Ref<Engine::Object> _trackingTarget;
    std::vector<Engine::RaycastHit> _transparentTargets;
    float _trackingRadius_Start = 0;
    float _trackingRadius_End = 0;
    float _trackingRadius_StartAt = 0;
    float _trackingRadius_EndAt = 0;
    float _zoomMultiplier = ZOOM_IN_MULTIPLIER;
    float _zoomMultiplier_Ext = 1;
    Engine::RoutineHandle _coZoom;
    // Taken from the global stage settings when a camera is bound.
    Engine::AnimationCurve _camRadiusCurve;
    Engine::AnimationCurve _camRadiusCalcCurve;
};

}  // namespace Slime::Ingame
