// SandboxBot: plays the sandbox the way a finger would. It holds a finger down on the joypad and
// drags it towards where the slime should go: the nearest prey the slime can eat (preferring those
// close to its own level), around the bigger prey in the way. Every input goes through the
// engine's scripted input source, so the joypad, the event system and the slime see exactly what
// a player's touch produces.
//
// Deterministic: it reads only simulated state and draws its detours from a generator seeded
// with the run's seed.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/RandomGenerator.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "studio/util/BehaviourBase.h"

namespace Slime::Ingame::Prey {
class PreyBase;
}

namespace Slime::ForSandbox {

class SandboxDriver;

class SandboxBot : public Quillfern::Util::BehaviourBase {
public:
    // Seconds between choices of the prey to go for.
    static constexpr float PLAN_INTERVAL = 0.2f;
    // A finger is lifted and put down again after this long, as a player's would be.
    static constexpr float LIFT_INTERVAL = 6;
    // Progress is checked this often; less than STUCK_PROGRESS of the expected way counts as stuck.
    static constexpr float STUCK_CHECK_INTERVAL = 0.75f;
    static constexpr float STUCK_PROGRESS = 0.3f;
    static constexpr float SKIP_TIME = 4;
    static constexpr float DETOUR_TIME = 0.6f;

    void Init(SandboxDriver& driver, uint64_t seed);
    void Update() override;

    // The prey it is heading for; none while nothing is eatable.
    Ingame::Prey::PreyBase* Target() const { return _target.get(); }

private:
    struct Known {
        Engine::Ref<Ingame::Prey::PreyBase> prey;
        Engine::Vector2 position;
        float radius = 0.5f;
        int level = 1;
        float skipUntil = -1;
    };
    // Standing prey do not move: a grid of their indices finds the ones near the slime at once.
    static constexpr float CELL_SIZE = 4;

    void BuildGrid();
    template <class Visit>
    void ForEachNear(Engine::Vector2 at, float radius, Visit&& visit) const;

    void Plan(Engine::Vector2 at, int level, float now);
    // The way to go (unit length), or zero to stand still.
    Engine::Vector2 Steer(Engine::Vector2 at, int level, float slimeRadius, float now);
    void CheckStuck(Engine::Vector2 at, float speed, float now);
    void Touch(Engine::Vector2 direction, float now);

    Engine::Ref<SandboxDriver> _driver;
    Engine::RandomGenerator _rng;
    std::vector<Known> _known;
    std::vector<std::vector<int>> _cells;
    Engine::Vector2 _gridOrigin;
    int _gridWidth = 0;
    int _gridHeight = 0;
    float _largestRadius = 0;
    Engine::Ref<Ingame::Prey::PreyBase> _target;
    int _targetIndex = -1;
    float _nextPlanAt = 0;
    bool _pressed = false;
    float _pressedAt = 0;
    Engine::Vector2 _lastCheckPosition;
    float _nextStuckCheckAt = 0;
    Engine::Vector2 _detour;
    float _detourUntil = -1;
};

}  // namespace Slime::ForSandbox
