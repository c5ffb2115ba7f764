// SandboxDriver: plays one stage without the game flow, for designers and for the bot. On Start
// it reads the stage the SandboxSession names, builds its map, creates the slime at the stage's
// start level, binds the camera, the shadow and the joypad and starts the play at once; level-ups
// are answered as in a real play (grow with effects, camera out, new speed). With the session's
// bot flag it adds a SandboxBot that steers through the joypad.
//
// Lives on the Sandbox scene's root object "Sandbox", next to the scene's UnitController and
// ShadowCalculator; the scene file wires the camera rig and the map parent.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "studio/util/BehaviourBase.h"

namespace Slime::Settings {
class StageSettings;
}
namespace Slime::ForStage {
class Stage;
}
namespace Slime::Ingame {
class Unit;
class UnitController;
class ShadowCalculator;
class Tracker;
}  // namespace Slime::Ingame

namespace Slime::ForSandbox {

class SandboxDriver : public Quillfern::Util::BehaviourBase {
public:
    void Start() override;

    // None until the play has started (or when the content is broken).
    ForStage::Stage* Map() const;
    Ingame::Unit* PlayableUnit() const;
    Settings::StageSettings* StageSettings() const;

    template <class A>
    void Serialize(A& a) {
        a.Field("_unitController", _unitController);
        a.Field("_shadowCalculator", _shadowCalculator);
        a.Field("_camera", _camera);
        a.Field("_tracker", _tracker);
        a.Field("_mapParent", _mapParent);
    }

private:
    // Logs the reason and ends the run with a failure.
    void Fail(const std::string& reason);
    void LevelUp();
    void RefreshReadout();

    Engine::Ref<Ingame::UnitController> _unitController;
    Engine::Ref<Ingame::ShadowCalculator> _shadowCalculator;
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Ingame::Tracker> _tracker;
    Engine::Ref<Engine::Transform> _mapParent;

    Engine::Ref<Settings::StageSettings> _settings;
    Engine::Ref<ForStage::Stage> _map;
    Engine::Ref<Ingame::Unit> _unit;
};

}  // namespace Slime::ForSandbox
