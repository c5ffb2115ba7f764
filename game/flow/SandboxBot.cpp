/*
 * Plays by itself: it picks a prey the slime can eat, steers towards it around bigger prey, and
 * turns the direction into scripted finger input. Init takes a snapshot of the prey and sorts it
 * into a grid, which the steering searches for obstacles. Each Update then plans if needed, checks
 * for being stuck, steers and touches, in that order. The target, the detour and the times of the
 * next plan and check carry over between updates.
 */
#include "game/flow/SandboxBot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/InputModule.h"
#include "engine/input/ScriptedInput.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Screen.h"
#include "game/flow/SandboxDriver.h"
#include "game/prey/PreyBase.h"
#include "game/stage/Stage.h"
#include "game/unit/Unit.h"

namespace Slime::ForSandbox {

using Engine::Vector2;
using Ingame::Prey::PreyBase;

namespace {

// Height is dropped, and world z becomes y in all the planar math below.
Vector2 Flat(const Engine::Vector3& v) { return {v.x, v.z}; }

// Keep going for the current prey unless another is clearly better.
constexpr float TARGET_HYSTERESIS = 0.8f;
// Prey a few levels below the slime give little; among near ones the bigger is worth a detour.
constexpr float LEVEL_GAP_COST = 0.12f;
// Extra gap kept between the slime's edge and an obstacle's edge, in world units.
constexpr float AVOID_MARGIN = 0.35f;
// Largest sideways push of one obstacle, against a forward pull of 1. At full strength it turns
// the path by about 58 degrees.
constexpr float AVOID_STRENGTH = 1.6f;

}  // namespace

// Positions, radii and levels are read once here and not refreshed, so planning and steering
// assume that prey stays where it was. The driver's map must exist by now; without one the bot
// knows no prey.
void SandboxBot::Init(SandboxDriver& driver, uint64_t seed) {
    _driver = &driver;
    _rng.Seed(seed);
    _known.clear();
    const ForStage::Stage* map = driver.Map();
    if (!map) return;
    for (const auto& prey : map->ObjectList()) {
        if (!prey) continue;
        Known known;
        known.prey = prey;
        known.position = Flat(prey->transform().position());
        if (const auto* collider = prey->gameObject().GetComponent<Engine::Collider>()) {
            const Engine::Bounds bounds = collider->bounds();
            // A collider without horizontal extent says nothing useful, so the object's own
            // position and the default radius stay.
            if (bounds.extents.x > 0 || bounds.extents.z > 0) {
                known.position = Flat(bounds.center);
                known.radius = std::max(bounds.extents.x, bounds.extents.z);
            }
        }
        known.level = prey->Level();
        _known.push_back(known);
    }
    BuildGrid();
}

void SandboxBot::BuildGrid() {
    _cells.clear();
    _largestRadius = 0;
    if (_known.empty()) return;
    Vector2 low = _known.front().position, high = low;
    for (const Known& k : _known) {
        low = Vector2(std::min(low.x, k.position.x), std::min(low.y, k.position.y));
        high = Vector2(std::max(high.x, k.position.x), std::max(high.y, k.position.y));
        _largestRadius = std::max(_largestRadius, k.radius);
    }
    _gridOrigin = low;
    _gridWidth = static_cast<int>((high.x - low.x) / CELL_SIZE) + 1;
    _gridHeight = static_cast<int>((high.y - low.y) / CELL_SIZE) + 1;
    _cells.assign(static_cast<size_t>(_gridWidth) * static_cast<size_t>(_gridHeight), {});
    for (size_t i = 0; i < _known.size(); ++i) {
        const Vector2 cell = (_known[i].position - _gridOrigin) / CELL_SIZE;
        _cells[static_cast<size_t>(static_cast<int>(cell.y) * _gridWidth + static_cast<int>(cell.x))].push_back(
            static_cast<int>(i));
    }
}

// Prey is filed by centre, so the search is widened by the largest radius to catch a big one whose
// edge reaches in from outside. It visits whole cells and therefore also prey beyond the radius;
// the visitor must test distances itself. Positions off the grid are clamped to its border cells.
template <class Visit>
void SandboxBot::ForEachNear(Vector2 at, float radius, Visit&& visit) const {
    if (_cells.empty()) return;
    const float reach = radius + _largestRadius;
    const auto cellOf = [&](float value, float origin, int count) {
        return std::clamp(static_cast<int>(std::floor((value - origin) / CELL_SIZE)), 0, count - 1);
    };
    const int x0 = cellOf(at.x - reach, _gridOrigin.x, _gridWidth), x1 = cellOf(at.x + reach, _gridOrigin.x, _gridWidth);
    const int y0 = cellOf(at.y - reach, _gridOrigin.y, _gridHeight), y1 = cellOf(at.y + reach, _gridOrigin.y, _gridHeight);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            for (int index : _cells[static_cast<size_t>(y * _gridWidth + x)]) visit(_known[static_cast<size_t>(index)]);
}

void SandboxBot::Update() {
    SandboxDriver* driver = _driver.get();
    Ingame::Unit* unit = driver ? driver->PlayableUnit() : nullptr;
    if (!unit) return;
    const float now = Engine::Time::time();
    const Vector2 at = Flat(unit->transform().position());
    const int level = unit->Level();
    float slimeRadius = 0.5f;
    if (const auto* body = unit->gameObject().GetComponent<Engine::Collider>()) {
        const Engine::Bounds bounds = body->bounds();
        if (bounds.extents.x > 0) slimeRadius = bounds.extents.x;
    }

    // Without a target this plans on every update, not just once per interval.
    if (now >= _nextPlanAt || !_target || _target->IsEaten()) {
        Plan(at, level, now);
        _nextPlanAt = now + PLAN_INTERVAL;
    }
    // Runs before Steer so that a detour started here already steers this update.
    CheckStuck(at, unit->MoveSpeed(), now);
    Touch(Steer(at, level, slimeRadius, now), now);
}

// Cost is distance raised by 12% per level the prey lies below the slime. For a level 5 slime, a
// level 3 prey 10 units away costs 10 * 1.24 = 12.4, so a level 5 prey at 12 is preferred. If the
// first is already the target, though, a rival must cost no more than 12.4 * 0.8 = 9.92 to replace
// it.
void SandboxBot::Plan(Vector2 at, int level, float now) {
    const float keepCost = [&] {
        // -1 means that there is no current target worth keeping, so the best candidate wins
        // outright.
        if (_targetIndex < 0 || !_target || !_target->IsEatable(level)) return -1.0f;
        const Known& k = _known[static_cast<size_t>(_targetIndex)];
        return (k.position - at).magnitude() * (1 + LEVEL_GAP_COST * static_cast<float>(level - k.prey->Level()));
    }();
    int best = -1;
    float bestCost = 0;
    for (size_t i = 0; i < _known.size(); ++i) {
        const Known& k = _known[i];
        // The stored level is a cheap first filter before the live object is asked. The time test
        // leaves out prey the bot recently got stuck on.
        if (k.level > level || k.skipUntil > now) continue;
        PreyBase* prey = k.prey.get();
        if (!prey || !prey->IsEatable(level) || !prey->gameObject().activeInHierarchy()) continue;
        const float cost = (k.position - at).magnitude() * (1 + LEVEL_GAP_COST * static_cast<float>(level - prey->Level()));
        if (best < 0 || cost < bestCost) {
            best = static_cast<int>(i);
            bestCost = cost;
        }
    }
    // The current target usually competes in the loop too; its own cost exceeds 80% of itself, so
    // it is kept.
    if (keepCost >= 0 && (best < 0 || bestCost > keepCost * TARGET_HYSTERESIS)) return;
    // Index and reference must change together: the index gives the stored position, the reference
    // tells whether the prey still exists.
    _targetIndex = best;
    _target = best >= 0 ? _known[static_cast<size_t>(best)].prey : Engine::Ref<PreyBase>();
}

// Returns a direction of length 1, or zero to stand still. A running detour overrides everything,
// including having no target.
Vector2 SandboxBot::Steer(Vector2 at, int level, float slimeRadius, float now) {
    if (now < _detourUntil) return _detour;
    if (_targetIndex < 0 || !_target) return Vector2::zero();
    const Vector2 toTarget = _known[static_cast<size_t>(_targetIndex)].position - at;
    const float distance = toTarget.magnitude();
    // Practically on the target; dividing by such a distance would give a meaningless direction.
    if (distance < 1e-4f) return Vector2::zero();
    const Vector2 ahead = toTarget / distance;
    const Vector2 left(-ahead.y, ahead.x);
    // Never looks past the target, so what stands behind it causes no swerve. A slime of radius
    // 0.5 looks at most 6 units ahead.
    const float lookahead = std::min(distance, 6 * slimeRadius + 3);
    Vector2 push = Vector2::zero();
    ForEachNear(at, lookahead, [&](const Known& k) {
        // Only prey of a higher level than the slime is an obstacle; the rest may be run into.
        if (k.level <= level) return;
        const Vector2 rel = k.position - at;
        const float along = Vector2::Dot(rel, ahead);
        if (along <= 0 || along > lookahead + k.radius) return;
        const float lateral = Vector2::Dot(rel, left);
        const float clearance = slimeRadius + k.radius + AVOID_MARGIN;
        // The slime would pass with the margin to spare, so no push is needed.
        if (std::fabs(lateral) >= clearance) return;
        const PreyBase* prey = k.prey.get();
        if (!prey || prey->IsEaten()) return;
        // Pass on the side the obstacle leaves more room on; the nearer, the harder the turn.
        const float side = lateral >= 0 ? -1.0f : 1.0f;
        // Falls with sideways offset and with distance in slime radii. With slime radius 0.5 and
        // obstacle radius 1 the clearance is 1.85; an obstacle dead ahead at 2 units gives 1 * 1.6
        // / 4 = 0.4. The lower bound of 1 stops the weight from growing without limit at close
        // range.
        const float weight = (clearance - std::fabs(lateral)) / clearance * AVOID_STRENGTH / std::max(along / slimeRadius, 1.0f);
        push += left * (side * weight);
    });
    // The pushes are purely sideways, so the forward part stays 1 and the slime keeps gaining on
    // its target while it swerves.
    Vector2 way = ahead + push;
    const float length = way.magnitude();
    return length > 1e-4f ? way / length : ahead;
}

// Compares the straight distance covered since the last check with a fraction of what the speed
// allows. Checks made while the finger is up or a detour runs only record the position, since slow
// progress is expected then.
void SandboxBot::CheckStuck(Vector2 at, float speed, float now) {
    if (now < _nextStuckCheckAt) return;
    const bool moving = _pressed && now >= _detourUntil;
    const float progress = (at - _lastCheckPosition).magnitude();
    if (moving && _targetIndex >= 0 && progress < speed * STUCK_CHECK_INTERVAL * STUCK_PROGRESS) {
        // Without this, the next Plan would likely choose the same nearby prey and get stuck
        // again.
        _known[static_cast<size_t>(_targetIndex)].skipUntil = now + SKIP_TIME;
        _target = {};
        _targetIndex = -1;
        // A random heading gets the slime away from whatever blocks it; the generator is the one
        // seeded in Init.
        const float angle = _rng.Value() * 2 * Engine::Mathf::PI;
        _detour = Vector2(std::cos(angle), std::sin(angle));
        _detourUntil = now + DETOUR_TIME;
        _nextPlanAt = now;
    }
    _lastCheckPosition = at;
    _nextStuckCheckAt = now + STUCK_CHECK_INTERVAL;
}

// Sends at most one pointer event per call, so press, move and lift fall on separate updates. The
// anchor and reach scale with the screen: at 1000 by 2000 pixels the anchor is (500, 560) and the
// finger moves up to 120 pixels from it.
void SandboxBot::Touch(Vector2 direction, float now) {
    auto* input = Engine::Runtime::Current().FindModule<Engine::InputModule>();
    if (!input) return;
    Engine::ScriptedInput& finger = input->Scripted();
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    const Vector2 anchor(width * 0.5f, height * 0.28f);
    const float reach = 0.12f * std::min(width, height);
    const bool wantsToMove = direction.sqrMagnitude() > 0;

    // A finger held for LIFT_INTERVAL is lifted even while moving; if movement is still wanted,
    // the next call presses again.
    if (_pressed && (!wantsToMove || now - _pressedAt >= LIFT_INTERVAL)) {
        finger.PointerUp(anchor);
        _pressed = false;
        return;
    }
    if (!wantsToMove) return;
    // The press always lands on the anchor itself; the direction first shows in the move sent by
    // the following call.
    if (!_pressed) {
        finger.PointerDown(anchor);
        _pressed = true;
        _pressedAt = now;
        return;
    }
    finger.PointerMove(anchor + direction * reach);
}

}  // namespace Slime::ForSandbox
