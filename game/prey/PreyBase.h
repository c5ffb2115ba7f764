// PreyBase: the base of everything the slime can swallow. It holds what the eating rules read
// (level, experience, rarity, bonus), maps each of its colliders back to itself so that any
// collider identifies its prey at once, and performs the prey's side of being eaten: physics off,
// the eaten event the stage map counts, the swallow effect and the digestion. It also carries the
// presentation the slime and the camera drive: the eatable outline, see-through rendering while
// it hides the slime, and the release of frozen (kinematic) bodies.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Outline.h"
#include "engine/routine/RoutineHandle.h"
#include "game/prey/BonusType.h"
#include "game/prey/PreyRarityType.h"
#include "game/prey/PreyType.h"
#include "game/presentation/ITrackable.h"
#include "game/presentation/RenderUnit.h"
#include "studio/util/BehaviourBase.h"

namespace Slime::Ingame {
class Unit;
}

namespace Slime::Ingame::Prey {

class PreyBase : public Quillfern::Util::BehaviourBase, public Slime::ITrackable {
public:
    static constexpr float DIGEST_DURATION = 0.5f;
    static constexpr float EAT_FX_DESTROY_DELAY_TIME = 1;
    static constexpr float TRANSPARENT_REFRESH_TIME = 0.25f;
    static constexpr int OUTLINE_OFF_CONDITION_DELTA = 4;
    // The `_eatFX` value of a prey without a pooled eat effect.
    static constexpr int FX_NONE = -1;

    // ---- ITrackable ----------------------------------------------------------------------------
    Engine::Transform* TF() const override;
    int Level() const override { return _level; }

    virtual PreyType Type() const = 0;

    PreyRarityType RarityType() const { return _rarityType; }
    int Exp() const { return _experience; }
    Prey::BonusType BonusType() const { return _bonusType; }
    int BonusValue() const { return _bonusValue; }
    bool BonusImmediately() const { return _bonusImmediately; }
    bool IsBroken() const { return _isBroken; }
    bool IsEaten() const { return _isEaten; }
    float ThrowDamage() const { return _throwDamage; }
    void SetThrowDamage(float damage) { _throwDamage = damage; }

    // Stage start: remembers the scale, registers the colliders, hides the eat particle.
    void Init();
    // End of play: stops routines, unregisters the colliders, forgets the eaten subscribers.
    void Release();

    // The prey that registered this collider; nullptr for none.
    static PreyBase* Identify(const Engine::Collider* collider);
    static PreyBase* Identify(const Engine::Collider& collider) { return Identify(&collider); }

    // Not eaten yet and not above the given level.
    virtual bool IsEatable(int level) const;
    // The eaten path: once only; keeps the first experience as the throw damage.
    void EatenToUnit(float eatenExp);
    // The eat particle and the pooled eat effect, after waitTime seconds.
    void PlayEatFX(float waitTime);
    // Shrinks to nothing over DIGEST_DURATION, then switches the object off.
    void Digest();
    // Outline on for prey the level can eat that are less than OUTLINE_OFF_CONDITION_DELTA below it.
    void CheckUpdateOutline(bool active, int targetLevel);
    virtual void BeChased(Unit& chaser);
    virtual void FinishChased(Unit& chaser);
    void Broken();
    void DeactiveKinematic();
    void DeactivePhysics();
    // Keeps the prey see-through for TRANSPARENT_REFRESH_TIME more seconds.
    void RefreshTransparentTime();
    void RestoreScale(float multiplier);

    Engine::Event<PreyBase&> OnEaten;

    template <class A>
    void Serialize(A& a) {
        a.Field("_rarityType", _rarityType);
        a.Field("_level", _level);
        a.Field("_experience", _experience);
        a.Field("_bonusType", _bonusType);
        a.Field("_bonusValue", _bonusValue);
        a.Field("_bonusImmediately", _bonusImmediately);
        a.Field("_useControlKinematic", _useControlKinematic);
        a.Field("_rigidbody", _rigidbody);
        a.Field("_colliders", _colliders);
        a.Field("_isTransparent", _isTransparent);
        a.Field("_renderUnits", _renderUnits);
        a.Field("_useControllOutline", _useControllOutline);
        a.Field("_outlinable", _outlinable);
        a.Field("_eatParticle", _eatParticle);
        a.Field("_eatFX", _eatFX);
        a.Field("_eatFX_OffsetY", _eatFX_OffsetY);
        a.Field("_eatFX_ScaleFactor", _eatFX_ScaleFactor);
    }

protected:
    virtual void OnInit() = 0;
    virtual void OnRelease() = 0;
    virtual void OnBroken() = 0;
    virtual void OnEatenToUnit(float eatenExp) = 0;

    const std::vector<Engine::Ref<Engine::Collider>>& Colliders() const { return _colliders; }
    Engine::Rigidbody* Body() const { return _rigidbody.get(); }
    const Engine::Vector3& InitScale() const { return _initScale; }

private:
    Engine::Routine Co_PlayEatFX_(float waitTime);
    Engine::Routine Co_Digest_();
    Engine::Routine Co_TransparentTime();
    void RegeistCol(const Engine::Ref<Engine::Collider>& collider);
    void UnregistCol(const Engine::Ref<Engine::Collider>& collider);
    void SetRenderUnitsTransparent(bool transparent);

    PreyRarityType _rarityType = PreyRarityType::Default;
    int _level = 1;
    int _experience = 0;
    Prey::BonusType _bonusType = Prey::BonusType::None;
    int _bonusValue = 0;
    bool _bonusImmediately = false;
    bool _useControlKinematic = false;
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    std::vector<Engine::Ref<Engine::Collider>> _colliders;
    bool _isTransparent = true;
    std::vector<RenderUnit> _renderUnits;
    bool _useControllOutline = true;
    Engine::Ref<Engine::Outline> _outlinable;
    Engine::Ref<Engine::ParticleSystem> _eatParticle;
    int _eatFX = FX_NONE;
    float _eatFX_OffsetY = 0;
    float _eatFX_ScaleFactor = 1;
    Engine::Vector3 _initScale = Engine::Vector3::one();
    bool _isBroken = false;
    bool _isEaten = false;
    float _throwDamage = 0;
    float _remainTransparentTime = 0;
    Engine::RoutineHandle _coTransparentTime;
    Engine::RoutineHandle _co_Digest;
    Engine::RoutineHandle _co_playEatParticle;
};

}  // namespace Slime::Ingame::Prey
