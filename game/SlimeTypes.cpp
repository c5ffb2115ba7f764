/*
 * Registers the game's own types with the engine's type registry in a single call, the counterpart
 * of RegisterUITypes for the UI toolkit. The classes come from several namespaces, but each is
 * registered under its bare class name. A type's header has to be included above, since Register
 * is instantiated with the class itself.
 */
#include "game/SlimeTypes.h"

#include "engine/serialize/TypeRegistry.h"
#include "game/data/SaveOwner.h"
#include "game/presentation/AudioFX.h"
#include "game/presentation/SoundTriggerEvent.h"
#include "game/presentation/BillboardBehavior.h"
#include "game/presentation/PlayerTrackerBehaviour.h"
#include "game/presentation/RenderReceiver.h"
#include "game/presentation/ShadowCalculator.h"
#include "game/presentation/Tracker.h"
#include "game/ui/SimpleSafeArea.h"
#include "game/ui/TouchArea.h"
#include "game/unit/JoyPad.h"
#include "game/unit/UnitController.h"
#include "game/unit/Unit.h"
#include "game/unit/UnitEatCollider.h"
#include "game/unit/UnitEatEvent.h"
#include "game/common/TriggerReceiver.h"
#include "game/prey/StandingObject.h"
#include "game/prey/ControlKinematicArea.h"
#include "game/stage/StageSettings.h"
#include "game/stage/StageGlobalSettings.h"
#include "game/stage/Stage.h"
#include "game/flow/SandboxDriver.h"
#include "game/flow/SandboxBot.h"

namespace Slime {

// Because the namespace is left out of the name, two classes called the same in different
// namespaces would ask for the same name; a new entry needs one that is not yet in this list.
void RegisterTypes(Engine::TypeRegistry& types) {
    types.Register<Ingame::Tracker>("Tracker");
    types.Register<Ingame::PlayerTrackerBehaviour>("PlayerTrackerBehaviour");
    types.Register<Ingame::ShadowCalculator>("ShadowCalculator");
    types.Register<Ingame::RenderReceiver>("RenderReceiver");
    types.Register<Ingame::BillboardBehavior>("BillboardBehavior");
    types.Register<Ingame::UnitController>("UnitController");
    types.Register<Ingame::JoyPad>("JoyPad");
    // The nested namespace Common::SaveData does not show in the name, which is just SaveOwner.
    types.Register<Common::SaveData::SaveOwner>("SaveOwner");
    types.Register<AudioFX>("AudioFX");
    types.Register<SoundTriggerEvent>("SoundTriggerEvent");
    types.Register<UI::SimpleSafeArea>("SimpleSafeArea");
    types.Register<UI::TouchArea>("TouchArea");
    types.Register<Ingame::Unit>("Unit");
    types.Register<Ingame::UnitEatCollider>("UnitEatCollider");
    types.Register<Ingame::UnitEatEvent>("UnitEatEvent");
    types.Register<Common::TriggerReceiver>("TriggerReceiver");
    types.Register<Ingame::Prey::StandingObject>("StandingObject");
    types.Register<Ingame::Prey::ControlKinematicArea>("ControlKinematicArea");
    // The settings types share this registry and its names with the components.
    types.Register<Settings::StageSettings>("StageSettings");
    types.Register<Settings::StageGlobalSettings>("StageGlobalSettings");
    types.Register<ForStage::Stage>("Stage");
    // The sandbox types are registered unconditionally, along with the rest.
    types.Register<ForSandbox::SandboxDriver>("SandboxDriver");
    types.Register<ForSandbox::SandboxBot>("SandboxBot");
}

}  // namespace Slime
