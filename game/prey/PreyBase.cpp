/*
 * Runs a prey from Init through being eaten to Release. Init enters its colliders in the shared
 * PreyIdentifierDict, which Identify reads to get from a collider to its prey. EatenToUnit sets
 * _isEaten, which from then on blocks a second eating, the outline and the release of the body.
 * The effect, the digestion and the see-through time are routines, and each one's handle doubles
 * as its "already running" flag.
 */
#include "game/prey/PreyBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/routine/RoutineWait.h"
#include "game/prey/PreyIdentifierDict.h"

namespace Slime::Ingame::Prey {

Engine::Transform* PreyBase::TF() const { return &transform(); }

void PreyBase::Init() {
    _initScale = transform().localScale();
    for (const auto& collider : _colliders) RegeistCol(collider);
    if (_eatParticle) _eatParticle->gameObject().SetActive(false);
    OnInit();
}

void PreyBase::Release() {
    OnRelease();
    StopAllRoutines();
    for (const auto& collider : _colliders) UnregistCol(collider);
    // A stopped routine does not reach the line that clears its own handle. Without these resets
    // the old handles could still block a later start.
    _coTransparentTime = {};
    _co_Digest = {};
    _co_playEatParticle = {};
    OnEaten.Clear();
}

void PreyBase::RegeistCol(const Engine::Ref<Engine::Collider>& collider) {
    if (!collider) return;
    Engine::Runtime::Current().Services().Get<PreyIdentifierDict>().Regist(collider, *this);
}

void PreyBase::UnregistCol(const Engine::Ref<Engine::Collider>& collider) {
    if (!collider) return;
    // Unlike registration, this uses Find and accepts a missing dictionary, so there is simply
    // nothing to remove then.
    if (auto* dict = Engine::Runtime::Current().Services().Find<PreyIdentifierDict>()) dict->Unregist(collider);
}

PreyBase* PreyBase::Identify(const Engine::Collider* collider) {
    if (!collider) return nullptr;
    auto* dict = Engine::Runtime::Current().Services().Find<PreyIdentifierDict>();
    return dict ? dict->Find(*collider) : nullptr;
}

bool PreyBase::IsEatable(int level) const { return !_isEaten && level >= _level; }

void PreyBase::EatenToUnit(float eatenExp) {
    if (_isEaten) return;
    // Set before the hook and the event, so a nested call from either returns at once and the prey
    // is counted once.
    _isEaten = true;
    _throwDamage = eatenExp;
    if (_outlinable) _outlinable->SetEnabled(false);
    DeactivePhysics();
    OnEatenToUnit(eatenExp);
    OnEaten.Invoke(*this);
}

void PreyBase::PlayEatFX(float waitTime) {
    if (!_eatParticle && _eatFX == FX_NONE) return;
    if (_co_playEatParticle) return;
    _co_playEatParticle = StartRoutine(Co_PlayEatFX_(waitTime));
}

Engine::Routine PreyBase::Co_PlayEatFX_(float waitTime) {
    // Detached from the prey so that Digest, which shrinks the prey and switches it off, does not
    // do the same to the particle.
    if (_eatParticle) _eatParticle->transform().SetParent(nullptr, true);
    if (waitTime > 0) co_await Engine::RoutineWait::Seconds(waitTime);
    if (_eatParticle) {
        _eatParticle->gameObject().SetActive(true);
        _eatParticle->Play();
    }
    // A pooled effect (_eatFX) needs the effect pool, which this build does not have yet: until it
    // does, the particle is the only eat effect and a pooled type only keeps the routine's timing.
    co_await Engine::RoutineWait::Seconds(EAT_FX_DESTROY_DELAY_TIME);
    if (_eatParticle) Engine::Object::Destroy(&_eatParticle->gameObject());
    _co_playEatParticle = {};
}

void PreyBase::Digest() {
    if (_co_Digest) return;
    _co_Digest = StartRoutine(Co_Digest_());
}

Engine::Routine PreyBase::Co_Digest_() {
    // Starts from the current scale, not _initScale, so a prey that was already resized does not
    // jump.
    const Engine::Vector3 start = transform().localScale();
    float elapsed = 0;
    while (elapsed < DIGEST_DURATION) {
        co_await Engine::RoutineWait::NextFrame();
        elapsed += Engine::Time::deltaTime();
        transform().SetLocalScale(Engine::Vector3::Lerp(start, Engine::Vector3::zero(), elapsed / DIGEST_DURATION));
    }
    transform().SetLocalScale(Engine::Vector3::zero());
    // The handle is cleared before the object goes inactive, so the routine has nothing left to do
    // after that.
    _co_Digest = {};
    gameObject().SetActive(false);
}

void PreyBase::CheckUpdateOutline(bool active, int targetLevel) {
    // Without outline control the outline keeps whatever state it has.
    if (!_useControllOutline || !_outlinable) return;
    const bool show =
        active && !_isEaten && targetLevel >= _level && targetLevel - _level < OUTLINE_OFF_CONDITION_DELTA;
    // A level 3 prey is outlined for target levels 3 to 6; at 7 the difference reaches 4 and the
    // outline goes off.
    _outlinable->SetEnabled(show);
}

void PreyBase::BeChased(Unit& /*chaser*/) {}

void PreyBase::FinishChased(Unit& /*chaser*/) {}

void PreyBase::Broken() {
    _isBroken = true;
    DeactiveKinematic();
    OnBroken();
}

// An eaten prey is refused because DeactivePhysics has just made its body kinematic, and a late
// Broken or area trigger must not undo that.
void PreyBase::DeactiveKinematic() {
    if (_isEaten || !_useControlKinematic || !_rigidbody) return;
    _rigidbody->SetIsKinematic(false);
    _rigidbody->WakeUp();
}

void PreyBase::DeactivePhysics() {
    for (const auto& collider : _colliders)
        if (collider) collider->SetEnabled(false);
    if (_rigidbody) _rigidbody->SetIsKinematic(true);
}

void PreyBase::RefreshTransparentTime() {
    if (_renderUnits.empty() || !_isTransparent) return;
    // Set back to the full time, not added to, so frequent calls hold it near 0.25 s. A running
    // routine picks up the new value, and the render units are switched only at its start and end.
    _remainTransparentTime = TRANSPARENT_REFRESH_TIME;
    if (!_coTransparentTime) _coTransparentTime = StartRoutine(Co_TransparentTime());
}

Engine::Routine PreyBase::Co_TransparentTime() {
    SetRenderUnitsTransparent(true);
    while (_remainTransparentTime > 0) {
        co_await Engine::RoutineWait::NextFrame();
        _remainTransparentTime -= Engine::Time::deltaTime();
    }
    SetRenderUnitsTransparent(false);
    _coTransparentTime = {};
    _remainTransparentTime = 0;
}

void PreyBase::SetRenderUnitsTransparent(bool transparent) {
    for (auto& unit : _renderUnits) unit.SetTransparent(transparent);
}

// Scales from the size stored by Init, so repeated calls do not multiply up: 2 and then 3 gives
// three times the original, not six.
void PreyBase::RestoreScale(float multiplier) { transform().SetLocalScale(_initScale * multiplier); }

}  // namespace Slime::Ingame::Prey
