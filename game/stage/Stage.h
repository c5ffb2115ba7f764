// Stage: the root component of a stage map. It knows the prey that count towards the stage's
// progress, wires each of them up when the map is created, counts what the slime has eaten and
// tells the play when everything is gone; the result screen pays for its destroy ratio.
//
//   Stage* map = Object::Instantiate(*settings->TargetMap())->GetComponent<Stage>();
//   map->Init();                                   // once, right after the map is created
//   map->OnEatenAll.Add([] { /* end the play */ });
//   map->Play();
//   float paid = map->DestroyRatio();              // 0..1
//
// Only the prey listed in `_objectList` count; prey created later (navigators) do not.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/prey/PreyBase.h"
#include "studio/util/BehaviourBase.h"

namespace Slime::ForStage {

class Stage : public Quillfern::Util::BehaviourBase {
public:
    static constexpr float EATEN_SCORE_RATIO_EXP = 0.6f;
    static constexpr float EATEN_SCORE_RATIO_COUNT = 0.4f;

    // ---- Life of the map ---------------------------------------------------------------------------
    // Initialises every listed prey, listens for its eating and counts the totals (once).
    void Init();
    // Releases every listed prey; the map itself goes with the scene.
    void Release();
    void Play() { _isPlaying = true; }
    bool IsPlaying() const { return _isPlaying; }

    // ---- Progress ----------------------------------------------------------------------------------
    int TraceConditionLevel() const { return _traceConditionLevel; }
    // Eaten experience (weight 0.6) and eaten count (weight 0.4) over their totals, clamped to 0..1;
    // 0 for a map without counted prey.
    float DestroyRatio() const;
    int EatenCount() const { return _eatenCount; }
    int TotalCount() const { return _totalCount; }
    int EatenExp() const { return _eatenExp; }
    int TotalExp() const { return _totalExp; }
    const std::vector<Engine::Ref<Ingame::Prey::PreyBase>>& ObjectList() const { return _objectList; }

    // The boss asks for the boss fight.
    Engine::Event<> OnEnterFight;
    // Every counted prey has been eaten.
    Engine::Event<> OnEatenAll;

    template <class A>
    void Serialize(A& a) {
        a.Field("_objectList", _objectList);
        a.Field("_traceConditionLevel", _traceConditionLevel);
    }

private:
    void EatenPrey(Ingame::Prey::PreyBase& prey);

    std::vector<Engine::Ref<Ingame::Prey::PreyBase>> _objectList;
    int _traceConditionLevel = 3;
    bool _isPlaying = false;
    int _eatenExp = 0;
    int _totalExp = 0;
    int _eatenCount = 0;
    int _totalCount = 0;
};

}  // namespace Slime::ForStage
