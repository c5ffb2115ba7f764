// Unit: the player's slime. It owns the level and experience, the size, the movement on the
// ground, the eating of prey and the list of swallowed prey that the boss fight spits back out.
// It is passive: the game states and the joypad call it, and it reports through three events.
//
//   unit.Init(startLevel, settings.ScaleUpValueList(), settings.LevelUpNeedExpList());
//   unit.LevelUpEvent.Add([&] { unit.UpdateScale(unit.Level(), true); });
//   unit.Play();
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routine/RoutineHandle.h"
#include "game/data/IPlayingUnit.h"
#include "game/presentation/ITrackable.h"
#include "game/ui/UpgradeType.h"
#include "studio/util/BehaviourBase.h"

namespace Slime::Common {
class TriggerReceiver;
}
namespace Slime::Ingame::Prey {
class PreyBase;
}

namespace Slime::Ingame {

class UnitEatCollider;
class UnitEatEvent;

class Unit : public Quillfern::Util::BehaviourBase,
             public Slime::ITrackable,
             public Slime::Common::Facade::IPlayingUnit {
public:
    enum class EBodyPartType : std::int32_t {
        Unknown = 0,
        Mouth = 1,
        Left = 2,
        LeftBack = 3,
        Right = 4,
        RightBack = 5
    };

    // The value's name; "" for a value without one.
    friend std::string_view ToString(EBodyPartType part);
    // The exact name of a value; false for anything else.
    friend bool Parse(std::string_view text, EBodyPartType& out);

    static constexpr float EAT_MOVE_DURATION = 0.15f;
    static constexpr float SCALEUP_DURATION = 0.35f;
    static constexpr float SWALLOW_UNIT_RADIUS = 1.9f;
    static constexpr float HUNGRY_CONDITION_TIME = 6;
    static constexpr float SPECIAL_PREY_REWARD_FACTOR = 0.4f;
    static constexpr int THROW_EXCLUDE_CONDITION_COUNT = 3;
    static constexpr float PRESS_INTERVAL = 0.75f;
    static constexpr float PRESS_TIME = 1;
    static constexpr float TRACE_MOVE_FACTOR = 10;
    static constexpr float ROTATE_FACTOR = 15;
    static constexpr Engine::Vector3 TRACE_MOVE_OFFSET{0, 0.075f, 0};
    static constexpr std::string_view ANIM_EAT = "Eat";

    // ---- ITrackable / IPlayingUnit -------------------------------------------------------------
    Engine::Transform* TF() const override;
    int Level() const override { return _level; }

    float Exp() const { return _exp; }
    // Level plus the share of the current need collected; its integer part is the level.
    float TotalExpRate() const;
    float MoveSpeed() const { return _moveSpeed * _moveMultiplier; }
    bool IsHungry() const;
    bool IsOutOfControl() const { return _isOutOfControl; }
    void SetIsOutOfControl(bool outOfControl) { _isOutOfControl = outOfControl; }
    // World position of the mouth, or of the unit without one.
    Engine::Vector3 MousePoint() const;

    // Once per play: wires the eat volumes and the detection relay, takes the stage's ladders and
    // the level (exp 0) and, with a scale ladder, the scale of that level.
    void Init(int level, const std::vector<float>& scaleUpList, const std::vector<int>& levelUpExpList);
    // Eating and detection on.
    void Play();
    // End of play: physics volumes off, detection relay released, all three events cleared.
    void Releaes();
    void DeactivePhysics();
    // Level set, exp 0, no rescale.
    void SetLevel(int level);
    void SetExpUpFactor(float factor) { _expUpFactor = factor; }
    void SetBonusExpUpFactor(int conditionLevel, float factor);
    void SetMoveSpeed(float speed) { _moveSpeed = speed; }
    void SetMoveMutliplier(float multiplier) { _moveMultiplier = multiplier; }

    // dir: the joypad's unit vector (x right, y up) mapped to the world's x and z.
    void Move(const Engine::Vector2& dir);
    // Horizontal velocity 0.
    void StopMove();
    // Silently swallows the eatable prey overlapping the unit's reach (no experience, no events).
    void SwallowSurroundingRange();
    // Tweens the scale to that of the level; replaces a running tween.
    void UpdateScale(int level, bool useFX, std::function<void()> doneCallBack = {});
    // The scale of a level (the nearest end of the ladder outside it); 0 without a ladder.
    float GetScaleFromLevel(int level) const;
    void RefreshHungryCheck();
    void Press() override;
    void CheckCancelPress();
    void PlayUpgrade(UI::Upgrade::UpgradeType type);
    void Jump();
    void Landing();
    void Die();
    // The level below which the unit cannot shrink; raises the level to it at once.
    void SetDownMinLevel(int minLevel);
    void ReadyThrow();
    bool HasThrowObject() const;
    int GetThrowObjectCount() const;
    // The highest-level prey of the throw list, placed at the pop point; nullptr when empty.
    Prey::PreyBase* PopThrowObject();

    // Detection relay handlers.
    void OnDetectStay(Engine::Collider& other);
    void OnDetectExit(Engine::Collider& other);

    // Ground following.
    void Update() override;

    Engine::Event<> LevelUpEvent;
    Engine::Event<> DieEvent;
    // (prey, experience it gave); raised before the level-up it may cause.
    Engine::Event<Prey::PreyBase&, float> EatToNpcEvent;

    template <class A>
    void Serialize(A& a);

private:
    void OnTriggerEnterToBodyCollider_(EBodyPartType bodyPart, Prey::PreyBase& prey);
    void FeedBackEatToPrey_(EBodyPartType bodyPart);
    void EatPrey_(Prey::PreyBase* prey);
    void CheckLevelUp_();
    void CheckLevelDown_();
    int GetCurrentNeedExp_() const;
    int NeedExpAt(int level) const;
    Engine::Routine Co_EatNpc_(Engine::Ref<Prey::PreyBase> prey);
    Engine::Routine Co_UpdateScale_(int level, bool useFX, std::function<void()> doneCallBack);
    Engine::Routine Co_Press();
    void SetAnimTrigger(std::string_view name);
    void SetSoundTriggerPlaying(bool playing);
    void FollowGround(const Engine::Vector3& point, const Engine::Vector3& normal, float scale);
    float Now() const;

    int _level = 1;
    float _exp = 0;
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Transform> _directionTF;
    Engine::Ref<Engine::Transform> _mouthTF;
    Engine::Ref<Engine::Transform> _popPoint;
    std::vector<Engine::Ref<UnitEatCollider>> _eatColList;
    Engine::Ref<Engine::Collider> _bodyCol;
    Engine::Ref<Common::TriggerReceiver> _detectReceiver;
    // A SoundTriggerEvent, held by its base: that component's header includes this one.
    Engine::Ref<Engine::Component> _soundTrigger;
    Engine::Ref<Engine::ParticleSystem> _eatParticle;
    Engine::Ref<Engine::ParticleSystem> _fxUpgraedStartLevel;
    Engine::Ref<Engine::ParticleSystem> _fxUpgradeTime;
    Engine::Ref<Engine::ParticleSystem> _fxUpgradeExp;
    Engine::Ref<Engine::ParticleSystem> _fxLevelUp;
    Engine::Ref<Engine::ParticleSystem> _fxDie;
    Engine::LayerMask _npcLayerMask = -1;
    bool _isPlaying = false;
    bool _isOutOfControl = false;
    bool _isPressed = false;
    Engine::RoutineHandle _co_ScaleUp;
    float _expUpFactor = 1;
    float _moveSpeed = 0;
    float _moveMultiplier = 1;
    float _hungryCheckAt = 0;
    int _bonusExpConditionLevel = 0;
    float _bonusExpUpFactor = 0;
    std::vector<float> _scaleUpList;
    std::vector<int> _levelUpExpList;
    std::vector<Engine::Ref<Prey::PreyBase>> _eatenList;
    std::vector<Engine::Ref<Prey::PreyBase>> _throwList;
    int _downMinLevel = 3;
    float _nextPressableAt = 0;
    Engine::RoutineHandle _coPress;
    // The eat hubs subscribed to, each once, and the detection relay's handlers.
    std::vector<std::pair<Engine::Ref<UnitEatEvent>, Engine::Connection>> _eatConnections;
    Engine::Connection _detectStayConnection;
    Engine::Connection _detectExitConnection;
};

}  // namespace Slime::Ingame

// The serialized references name these types; they are included after Unit so that their own
// headers, which name Unit::EBodyPartType, can include this one.
#include "game/common/TriggerReceiver.h"
#include "game/prey/PreyBase.h"
#include "game/unit/UnitEatCollider.h"

template <class A>
void Slime::Ingame::Unit::Serialize(A& a) {
    a.Field("_rigidbody", _rigidbody);
    a.Field("_animator", _animator);
    a.Field("_directionTF", _directionTF);
    a.Field("_mouthTF", _mouthTF);
    a.Field("_popPoint", _popPoint);
    a.Field("_eatColList", _eatColList);
    a.Field("_bodyCol", _bodyCol);
    a.Field("_detectReceiver", _detectReceiver);
    a.Field("_soundTrigger", _soundTrigger);
    a.Field("_eatParticle", _eatParticle);
    a.Field("_fxUpgraedStartLevel", _fxUpgraedStartLevel);
    a.Field("_fxUpgradeTime", _fxUpgradeTime);
    a.Field("_fxUpgradeExp", _fxUpgradeExp);
    a.Field("_fxLevelUp", _fxLevelUp);
    a.Field("_fxDie", _fxDie);
    a.Field("_npcLayerMask", _npcLayerMask);
    a.Field("_moveSpeed", _moveSpeed);
}
