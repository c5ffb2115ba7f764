/*
 * Runs the slime through a play: Init wires it up switched off, Play turns on its colliders,
 * ReadyThrow turns eaten prey into ammunition for PopThrowObject, and Releaes shuts it down. A
 * bite travels from a collider hub through OnTriggerEnterToBodyCollider_ to EatPrey_, which adds
 * experience and may raise the level. Levelling up only announces itself through LevelUpEvent; the
 * size changes when UpdateScale is called. Level and experience are shared by both phases, since
 * throwing spends what eating earned.
 */
#include "game/unit/Unit.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/EnumText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/routine/RoutineWait.h"
#include "game/presentation/AudioUtil.h"
#include "game/presentation/HapticUtil.h"
#include "game/presentation/SoundTriggerEvent.h"
#include "game/stage/StageGlobalSettings.h"
#include "game/unit/UnitEatEvent.h"

namespace Slime::Ingame {

namespace {

// These names are also the first half of the eat animation triggers built in FeedBackEatToPrey_,
// so renaming one breaks its trigger.
constexpr std::pair<Unit::EBodyPartType, std::string_view> kBodyPartNames[] = {
    {Unit::EBodyPartType::Unknown, "Unknown"}, {Unit::EBodyPartType::Mouth, "Mouth"},
    {Unit::EBodyPartType::Left, "Left"},       {Unit::EBodyPartType::LeftBack, "LeftBack"},
    {Unit::EBodyPartType::Right, "Right"},     {Unit::EBodyPartType::RightBack, "RightBack"},
};

constexpr std::string_view ANIM_MOUTH_EAT = "MouthEat";
constexpr std::string_view ANIM_RESET = "Reset";
constexpr std::string_view ANIM_DIE = "Die";
constexpr std::string_view ANIM_RECOVERY = "Recovery";
constexpr std::string_view ANIM_JUMP = "Jump";

// Ground ray measures, in multiples of the unit's scale. At scale 2 the ahead ray starts 4 up and
// 3 forward and is 4.5 long, so it ends 0.5 below the unit's own height.
constexpr float GROUND_AHEAD_HEIGHT = 2;
constexpr float GROUND_AHEAD_DISTANCE = 1.5f;
constexpr float GROUND_AHEAD_LENGTH = 2.25f;
constexpr float GROUND_BELOW_LENGTH = 1500;

}  // namespace

std::string_view ToString(Unit::EBodyPartType part) { return Engine::EnumText::Name(kBodyPartNames, part); }

bool Parse(std::string_view text, Unit::EBodyPartType& out) {
    return Engine::EnumText::Value(kBodyPartNames, text, out);
}

Engine::Transform* Unit::TF() const { return &transform(); }

float Unit::Now() const { return Engine::Time::time(); }

float Unit::TotalExpRate() const {
    const int need = GetCurrentNeedExp_();
    // Level 3 with 5 of 20 experience reads 3.25. On the last rung experience keeps growing
    // without a level-up, so the fraction can pass 1.
    return need > 0 ? static_cast<float>(_level) + _exp / static_cast<float>(need) : static_cast<float>(_level);
}

bool Unit::IsHungry() const { return Now() - _hungryCheckAt >= HUNGRY_CONDITION_TIME; }

Engine::Vector3 Unit::MousePoint() const { return _mouthTF ? _mouthTF->position() : transform().position(); }

// ---- Life of a play ------------------------------------------------------------------------------

void Unit::Init(int level, const std::vector<float>& scaleUpList, const std::vector<int>& levelUpExpList) {
    if (_directionTF) _directionTF->SetLocalRotation(Engine::Quaternion::Euler(0, 180, 0));

    // Init may run again on the same unit; without dropping the old handlers first, one bite would
    // be handled several times.
    for (auto& [hub, connection] : _eatConnections)
        if (hub) hub->CheckNpcEatenEvent.Remove(connection);
    _eatConnections.clear();
    for (const auto& eatCol : _eatColList) {
        if (!eatCol) continue;
        // Eating stays off until Play switches these objects on.
        eatCol->gameObject().SetActive(false);
        Engine::Ref<UnitEatEvent> hub(eatCol->UnitEatEvent());
        if (!hub) continue;
        // Several eat colliders can share one hub, and a second subscription there would count
        // each bite twice.
        const bool subscribed = std::any_of(_eatConnections.begin(), _eatConnections.end(),
                                            [&](const auto& entry) { return entry.first == hub; });
        if (subscribed) continue;
        auto connection = hub->CheckNpcEatenEvent.Add(
            [this](EBodyPartType part, Prey::PreyBase& prey) { OnTriggerEnterToBodyCollider_(part, prey); });
        _eatConnections.emplace_back(hub, connection);
    }
    if (_bodyCol) _bodyCol->SetEnabled(false);

    if (_detectReceiver) {
        _detectReceiver->OnReceiveTriggerStay.Remove(_detectStayConnection);
        _detectReceiver->OnReceiveTriggerExit.Remove(_detectExitConnection);
        _detectStayConnection =
            _detectReceiver->OnReceiveTriggerStay.Add([this](Engine::Collider& c) { OnDetectStay(c); });
        _detectExitConnection =
            _detectReceiver->OnReceiveTriggerExit.Add([this](Engine::Collider& c) { OnDetectExit(c); });
    }

    // Copies: the stage asset may be unloaded while the unit lives, and nothing edits the ladders.
    _scaleUpList = scaleUpList;
    _levelUpExpList = levelUpExpList;
    _level = level;
    _exp = 0;
    // Without a ladder GetScaleFromLevel returns 0, which would shrink the unit to nothing, so its
    // present size is kept.
    if (!_scaleUpList.empty()) transform().SetLocalScale(Engine::Vector3::one() * GetScaleFromLevel(level));
}

void Unit::Play() {
    _isPlaying = true;
    // Hunger counts from the start of the play, so time spent waiting after Init does not count.
    _hungryCheckAt = Now();
    if (_bodyCol) _bodyCol->SetEnabled(true);
    for (const auto& eatCol : _eatColList)
        if (eatCol) eatCol->gameObject().SetActive(true);
    SetSoundTriggerPlaying(true);
}

// Clears the listeners of all three events as well, so whoever needs them after another Init must
// subscribe again.
void Unit::Releaes() {
    _isPlaying = false;
    DeactivePhysics();
    if (_detectReceiver) _detectReceiver->Release();
    LevelUpEvent.Clear();
    DieEvent.Clear();
    EatToNpcEvent.Clear();
}

void Unit::DeactivePhysics() {
    if (_detectReceiver) _detectReceiver->gameObject().SetActive(false);
    if (_bodyCol) _bodyCol->SetEnabled(false);
    for (const auto& eatCol : _eatColList)
        if (eatCol) eatCol->gameObject().SetActive(false);
}

// Sets the numbers only: no LevelUpEvent is raised and the size stays until UpdateScale runs.
void Unit::SetLevel(int level) {
    _level = level;
    _exp = 0;
}

void Unit::SetBonusExpUpFactor(int conditionLevel, float factor) {
    _bonusExpConditionLevel = conditionLevel;
    _bonusExpUpFactor = factor;
}

void Unit::SetSoundTriggerPlaying(bool playing) {
    // The cast gives null for an empty reference as well as for a component of another type;
    // either way the unit just stays silent.
    auto* sound = dynamic_cast<SoundTriggerEvent*>(_soundTrigger.get());
    if (!sound) return;
    if (playing)
        sound->Play();
    else
        sound->Stop();
}

void Unit::SetAnimTrigger(std::string_view name) {
    if (_animator) _animator->SetTrigger(name);
}

// ---- Levels and experience -----------------------------------------------------------------------

float Unit::GetScaleFromLevel(int level) const {
    if (_scaleUpList.empty()) return 0;
    const int last = static_cast<int>(_scaleUpList.size()) - 1;
    return _scaleUpList[static_cast<size_t>(std::clamp(level - 1, 0, last))];
}

// Outside the ladder this returns 0 instead of the nearest entry, unlike GetScaleFromLevel;
// TotalExpRate relies on that to avoid dividing by a missing requirement.
int Unit::NeedExpAt(int level) const {
    const int index = level - 1;
    if (index < 0 || index >= static_cast<int>(_levelUpExpList.size())) return 0;
    return _levelUpExpList[static_cast<size_t>(index)];
}

int Unit::GetCurrentNeedExp_() const { return NeedExpAt(_level); }

void Unit::CheckLevelUp_() {
    // The ladder's length is the top level: with five entries, level 5 never rises.
    if (_level >= static_cast<int>(_levelUpExpList.size())) return;
    const int need = GetCurrentNeedExp_();
    if (_exp < static_cast<float>(need)) return;
    _level += 1;
    // The surplus carries over: 27 experience against a need of 20 leaves 7. Only one level is
    // gained per call, so a larger surplus waits for the next bite.
    _exp = std::max(0.0f, _exp - static_cast<float>(need));
    LevelUpEvent.Invoke();
}

void Unit::CheckLevelDown_() {
    // Experience of exactly 0 already costs a level, but never below _downMinLevel.
    if (_level <= _downMinLevel || _exp > 0) return;
    _level -= 1;
    // The need is read after the level drops, so the debt is taken from the lower level's
    // requirement: falling from level 4 with -3 to a level needing 20 leaves 17.
    _exp += static_cast<float>(GetCurrentNeedExp_());
    UpdateScale(_level, false, {});
}

// ---- Eating --------------------------------------------------------------------------------------

void Unit::OnTriggerEnterToBodyCollider_(EBodyPartType bodyPart, Prey::PreyBase& prey) {
    if (_isOutOfControl || _isPressed || !prey.IsEatable(_level)) return;
    FeedBackEatToPrey_(bodyPart);
    EatPrey_(&prey);
}

void Unit::FeedBackEatToPrey_(EBodyPartType bodyPart) {
    const std::string_view partName = ToString(bodyPart);
    if (partName.empty()) {
        Engine::Debug::LogError("[Unit - _FeedBackEatToPrey] 해당 State가 존재하지 않습니다.");
        return;
    }
    // While the unit is changing size the bite has no particle, animation or haptic, but the
    // caller still eats the prey.
    if (_co_ScaleUp) return;
    if (_eatParticle) _eatParticle->Play();
    SetAnimTrigger(std::string(partName) + std::string(ANIM_EAT));
    HapticUtil::Haptic(Platform::HapticType::LightImpact);
}

void Unit::EatPrey_(Prey::PreyBase* prey) {
    _hungryCheckAt = Now();
    if (!prey) return;
    _eatenList.emplace_back(prey);

    float gained;
    // Special prey pays a share of the current level's requirement, so its worth follows the level
    // and the experience factors do not apply.
    if (prey->RarityType() == Prey::PreyRarityType::Special) {
        gained = static_cast<float>(GetCurrentNeedExp_()) * SPECIAL_PREY_REWARD_FACTOR;
    } else {
        float factor = _expUpFactor;
        // The bonus adds to the factor rather than multiplying it: with a factor of 1 and a bonus
        // of 0.08, prey worth 50 gives 54.
        if (prey->Level() <= _bonusExpConditionLevel) factor += _bonusExpUpFactor;
        gained = factor * static_cast<float>(prey->Exp());
    }
    _exp += gained;
    // The prey and the listeners hear of the gain before the level check, so they still see the
    // old level with the new experience already added.
    prey->EatenToUnit(gained);
    EatToNpcEvent.Invoke(*prey, gained);
    CheckLevelUp_();
    // Started after the level check, so the routine compares the prey with the level the bite may
    // just have raised.
    StartRoutine(Co_EatNpc_(Engine::Ref<Prey::PreyBase>(prey)));
}

// Pulls the prey into the mouth while halving its size, then attaches it and lets it digest.
// Experience was already paid in EatPrey_, so an early end loses only the visual part.
Engine::Routine Unit::Co_EatNpc_(Engine::Ref<Prey::PreyBase> prey) {
    if (!prey) co_return;
    const Engine::Vector3 startPosition = prey->transform().position();
    const Engine::Vector3 startScale = prey->transform().localScale();
    const Engine::Vector3 halfScale = startScale * 0.5f;
    // Only prey within one level of the unit, above or below, gets the effect.
    if (std::abs(prey->Level() - _level) <= 1) prey->PlayEatFX(EAT_MOVE_DURATION);

    const float startAt = Now();
    while (true) {
        co_await Engine::RoutineWait::NextFrame();
        // The prey may have gone during the wait, so the reference is tested again before each
        // use.
        if (!prey) co_return;
        const float elapsed = Now() - startAt;
        if (elapsed >= EAT_MOVE_DURATION) break;
        const float t = Engine::Mathf::Clamp01(elapsed / EAT_MOVE_DURATION);
        prey->transform().SetLocalScale(Engine::Vector3::Lerp(startScale, halfScale, t));
        // The mouth's position is read anew each frame because the unit keeps moving during the
        // pull.
        prey->transform().SetPosition(Engine::Vector3::Lerp(startPosition, MousePoint(), t));
    }

    Engine::Transform& preyTF = prey->transform();
    // The loop leaves before its last blend, so the exact final scale is set here.
    preyTF.SetLocalScale(halfScale);
    // Without a mouth the prey rides inside the body itself.
    preyTF.SetParent(_mouthTF ? _mouthTF.get() : &transform());
    preyTF.SetLocalPosition(Engine::Vector3::zero());
    const float r = Engine::Random::Range(-180.0f, 180.0f);
    preyTF.SetLocalRotation(Engine::Quaternion::Euler(r, r, r));
    prey->Digest();
}

// Takes all eatable prey in range at once. They join _eatenList and can be thrown later, but the
// unit gains no experience, EatToNpcEvent stays quiet and the prey is hidden immediately instead
// of being pulled in.
void Unit::SwallowSurroundingRange() {
    const float radius = GetScaleFromLevel(_level) * SWALLOW_UNIT_RADIUS;
    for (Engine::Collider* collider : Engine::Physics::OverlapSphere(transform().position(), radius, _npcLayerMask)) {
        Prey::PreyBase* prey = Prey::PreyBase::Identify(collider);
        if (!prey || !prey->IsEatable(_level)) continue;
        _eatenList.emplace_back(prey);
        prey->EatenToUnit(static_cast<float>(prey->Exp()));
        Engine::Transform& preyTF = prey->transform();
        preyTF.SetParent(_mouthTF ? _mouthTF.get() : &transform());
        preyTF.SetLocalPosition(Engine::Vector3::zero());
        preyTF.SetLocalScale(Engine::Vector3::zero());
        prey->gameObject().SetActive(false);
    }
}

// ---- Size ----------------------------------------------------------------------------------------

void Unit::UpdateScale(int level, bool useFX, std::function<void()> doneCallBack) {
    // A newer request replaces the running one, whose doneCallBack is then never called.
    if (_co_ScaleUp) StopRoutine(_co_ScaleUp);
    _co_ScaleUp = {};
    _co_ScaleUp = StartRoutine(Co_UpdateScale_(level, useFX, std::move(doneCallBack)));
}

Engine::Routine Unit::Co_UpdateScale_(int level, bool useFX, std::function<void()> doneCallBack) {
    // Starting from the present scale lets a replaced change go on without a jump; x stands for
    // all axes because the scale is uniform.
    const float from = transform().localScale().x;
    const float to = GetScaleFromLevel(level);
    if (useFX) {
        transform().SetRotation(Engine::Quaternion::Euler(0, 180, 0));
        SetAnimTrigger(ANIM_RESET);
        if (_fxLevelUp) {
            _fxLevelUp->Stop();
            _fxLevelUp->Play();
        }
        AudioUtil::PlaySFX(AudioUtil::ESFXType::LevelUp, 1, 1, false);
    }
    const float startAt = Now();
    float elapsed = 0;
    // The wait comes first, so even a very short duration takes one frame and doneCallBack never
    // runs inside UpdateScale.
    do {
        co_await Engine::RoutineWait::NextFrame();
        elapsed = Now() - startAt;
        transform().SetLocalScale(Engine::Vector3::one() * Engine::Mathf::Lerp(from, to, elapsed / SCALEUP_DURATION));
    } while (elapsed < SCALEUP_DURATION);
    transform().SetLocalScale(Engine::Vector3::one() * to);
    // Cleared before the callback, so the callback can press the unit or start another scale
    // change without this routine appearing to be still running.
    _co_ScaleUp = {};
    if (doneCallBack) doneCallBack();
}

void Unit::SetDownMinLevel(int minLevel) {
    _downMinLevel = minLevel;
    if (_level >= minLevel) return;
    _level = minLevel;
    // The new size is applied at once, without the animated change; experience is left as it is.
    if (!_scaleUpList.empty()) transform().SetLocalScale(Engine::Vector3::one() * GetScaleFromLevel(minLevel));
}

// ---- Detection and hunger ------------------------------------------------------------------------

void Unit::OnDetectStay(Engine::Collider& other) {
    if (!_isPlaying) return;
    Prey::PreyBase* prey = Prey::PreyBase::Identify(other);
    if (!prey || !_npcLayerMask.Contains(other.gameObject().layer())) return;
    prey->CheckUpdateOutline(true, _level);
    prey->BeChased(*this);
    // Prey at or below the unit's level holds hunger off just by being in range; prey above it
    // does not.
    if (_level >= prey->Level()) _hungryCheckAt = Now();
}

// There is no _isPlaying test here, so prey leaving the range is released from the chase even
// after the play has ended.
void Unit::OnDetectExit(Engine::Collider& other) {
    Prey::PreyBase* prey = Prey::PreyBase::Identify(other);
    if (!prey || !_npcLayerMask.Contains(other.gameObject().layer())) return;
    prey->CheckUpdateOutline(false, _level);
    prey->FinishChased(*this);
}

void Unit::RefreshHungryCheck() { _hungryCheckAt = Now(); }

// ---- Movement ------------------------------------------------------------------------------------

void Unit::Move(const Engine::Vector2& dir) {
    if (_directionTF) {
        // Yaw is measured from the forward axis: (0, 1) gives 0 degrees and (1, 0) gives 90.
        const float yaw = std::atan2(dir.x, dir.y) * Engine::Mathf::Rad2Deg;
        _directionTF->SetLocalRotation(Engine::Quaternion::Lerp(_directionTF->localRotation(),
                                                                Engine::Quaternion::Euler(0, yaw, 0),
                                                                Engine::Time::deltaTime() * ROTATE_FACTOR));
    }
    if (!_rigidbody) return;
    const float speed = MoveSpeed();
    // The vertical velocity is kept so that steering does not cancel a fall. The length of dir
    // scales the speed, so callers pass a direction of length 1.
    _rigidbody->SetVelocity(Engine::Vector3(dir.x * speed, _rigidbody->velocity().y, dir.y * speed));
}

void Unit::StopMove() {
    if (!_rigidbody) return;
    _rigidbody->SetVelocity(Engine::Vector3(0, _rigidbody->velocity().y, 0));
}

// Casts one ray down ahead of the unit and one through it, then eases the body onto the chosen
// ground. Both scale with the unit, so a grown slime looks proportionally further ahead.
void Unit::Update() {
    const float s = transform().localScale().x;
    const int groundMask = Engine::LayerMask::GetMask({"Ground"});
    const Engine::Vector3 position = transform().position();
    const Engine::Vector3 forward = _directionTF ? _directionTF->forward() : transform().forward();
    const Engine::Vector3 down = Engine::Vector3::down();

    Engine::RaycastHit ahead, below;
    const bool hitAhead = Engine::Physics::Raycast(
        position + (Engine::Vector3::up() * GROUND_AHEAD_HEIGHT + forward * GROUND_AHEAD_DISTANCE) * s, down, ahead,
        s * GROUND_AHEAD_LENGTH, groundMask);
    const bool hitBelow = Engine::Physics::Raycast(position + Engine::Vector3::up() * s, down, below,
                                                   s * GROUND_BELOW_LENGTH, groundMask);

    // The ground ahead counts only when it is a different collider from the one below, or when
    // nothing is below; this starts the tilt before the unit reaches a new surface.
    if (hitAhead && (!hitBelow || ahead.collider() != below.collider()))
        FollowGround(ahead.point(), ahead.normal(), s);
    else if (hitBelow)
        FollowGround(below.point(), below.normal(), s);
}

void Unit::FollowGround(const Engine::Vector3& point, const Engine::Vector3& normal, float scale) {
    const float dt = Engine::Time::deltaTime();
    transform().SetPosition(
        Engine::Vector3::Lerp(transform().position(), point + TRACE_MOVE_OFFSET * scale, dt * TRACE_MOVE_FACTOR));
    // Level ground has a normal z of 0, giving 90 - 90 = 0; a z of 0.5 gives 90 - 60 = 30 degrees.
    // The clamp keeps rounding just past 1 from producing NaN.
    const float pitch = 90 - std::acos(Engine::Mathf::Clamp(normal.z, -1.0f, 1.0f)) * Engine::Mathf::Rad2Deg;
    const float roll = -std::asin(Engine::Mathf::Clamp(normal.x, -1.0f, 1.0f)) * Engine::Mathf::Rad2Deg;
    // Yaw stays 0 because the heading is held by _directionTF, apart from the body's tilt.
    transform().SetRotation(Engine::Quaternion::Lerp(transform().rotation(), Engine::Quaternion::Euler(pitch, 0, roll),
                                                     dt * ROTATE_FACTOR));
}

// ---- Press ---------------------------------------------------------------------------------------

void Unit::Press() {
    // A press is refused during a size change, during another press and until the pause after the
    // last one has passed.
    if (_co_ScaleUp || _isPressed || Now() < _nextPressableAt) return;
    if (_coPress) StopRoutine(_coPress);
    _coPress = {};
    _coPress = StartRoutine(Co_Press());
}

Engine::Routine Unit::Co_Press() {
    _isPressed = true;
    if (_animator) {
        // A recovery trigger left over from an earlier press could otherwise end the new pose at
        // once.
        _animator->ResetTrigger(ANIM_RECOVERY);
        _animator->SetTrigger(ANIM_DIE);
    }
    co_await Engine::RoutineWait::Seconds(PRESS_TIME);
    SetAnimTrigger(ANIM_RECOVERY);
    _isPressed = false;
    _coPress = {};
    _nextPressableAt = Now() + PRESS_INTERVAL;
}

// Stopping the routine skips its closing steps, so they are repeated here: recovery animation,
// cleared flag and the pause before the next press.
void Unit::CheckCancelPress() {
    if (!_isPressed) return;
    if (_coPress) {
        StopRoutine(_coPress);
        _coPress = {};
        SetAnimTrigger(ANIM_RECOVERY);
    }
    _isPressed = false;
    _nextPressableAt = Now() + PRESS_INTERVAL;
}

// ---- Presentation --------------------------------------------------------------------------------

void Unit::PlayUpgrade(UI::Upgrade::UpgradeType type) {
    using UI::Upgrade::UpgradeType;
    Engine::ParticleSystem* fx = nullptr;
    AudioUtil::ESFXType sound = AudioUtil::ESFXType::Unknown;
    switch (type) {
        case UpgradeType::StartLevel:
            fx = _fxUpgraedStartLevel.get();
            sound = AudioUtil::ESFXType::SpeedUp;
            break;
        case UpgradeType::Time:
            fx = _fxUpgradeTime.get();
            sound = AudioUtil::ESFXType::TimeUp;
            break;
        case UpgradeType::Exp:
            fx = _fxUpgradeExp.get();
            sound = AudioUtil::ESFXType::ExpUp;
            break;
        default:
            return;
    }
    // The sound depends on the effect: an upgrade without a particle system plays neither.
    if (!fx) return;
    fx->Play();
    AudioUtil::PlaySFX(sound, 1, 1, false);
}

// ---- Boss fight ----------------------------------------------------------------------------------

void Unit::Jump() {
    if (_rigidbody) _rigidbody->SetIsKinematic(true);
    if (_animator) _animator->SetBool(ANIM_JUMP, true);
}

void Unit::Landing() {
    if (_directionTF) _directionTF->SetRotation(Engine::Quaternion::identity());
    if (_rigidbody) _rigidbody->SetIsKinematic(true);
    if (_animator) _animator->SetBool(ANIM_JUMP, false);
}

void Unit::Die() {
    SetAnimTrigger(ANIM_DIE);
    if (_fxDie) {
        // Detached with its world placement kept, so the effect no longer moves or disappears with
        // the unit.
        _fxDie->transform().SetParent(nullptr, true);
        _fxDie->Play();
    }
    DieEvent.Invoke();
}

void Unit::ReadyThrow() {
    SetSoundTriggerPlaying(false);
    // Eating must stop before the list is built, or new bites could still add to _eatenList.
    DeactivePhysics();

    _throwList.clear();
    const int excludeLevel = Settings::StageGlobalSettings::ThrowExcludeConditionLevel();
    int counter = 0;
    float carry = 0;
    for (const auto& entry : _eatenList) {
        Prey::PreyBase* prey = entry.get();
        if (!prey) continue;
        // Prey at or below the exclude level is skipped, unless the unit is already at its lowest
        // level, where everything counts.
        if (!(_level <= _downMinLevel || prey->Level() > excludeLevel)) continue;
        if (counter < THROW_EXCLUDE_CONDITION_COUNT) {
            // After each full run of kept prey, the next one is left out and its damage goes to
            // the following kept one. With runs of two and damages of 5, 5, 5, 5, the list holds
            // 5, 5, 10. The sum is written to the prey itself, so a second call would add to it
            // again.
            prey->SetThrowDamage(prey->ThrowDamage() + carry);
            carry = 0;
            _throwList.push_back(entry);
            ++counter;
        } else {
            carry += prey->ThrowDamage();
            counter = 0;
        }
    }
    // Ascending order, because PopThrowObject takes from the back: the highest level is thrown
    // first, and among equals the last eaten.
    std::stable_sort(_throwList.begin(), _throwList.end(),
                     [](const auto& a, const auto& b) { return a->Level() < b->Level(); });
}

bool Unit::HasThrowObject() const { return GetThrowObjectCount() > 0; }

// Counts entries whose prey has since gone too, so PopThrowObject can return null although this
// was above 0.
int Unit::GetThrowObjectCount() const { return static_cast<int>(_throwList.size()); }

Prey::PreyBase* Unit::PopThrowObject() {
    while (!_throwList.empty() && !_throwList.back()) _throwList.pop_back();
    if (_throwList.empty()) return nullptr;
    Prey::PreyBase* prey = _throwList.back().get();
    _throwList.pop_back();
    // Each throw costs experience equal to its damage, so the unit shrinks as it fires;
    // CheckLevelDown_ takes at most one level per throw.
    _exp -= prey->ThrowDamage();
    CheckLevelDown_();
    SetAnimTrigger(ANIM_MOUTH_EAT);
    if (_popPoint) prey->transform().SetPosition(_popPoint->position());
    return prey;
}

}  // namespace Slime::Ingame
