/*
 * Drives a TriggerReceiver through real physics steps and records what it forwards. The fixture
 * builds a trigger sphere that listens to the Unit layer, with handlers that append to a log; the
 * tests then move small kinematic spheres in and out of it and compare the log and InCount().
 */
#include "game/common/TriggerReceiver.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/SlimeTypes.h"
#include "studio/QuillfernTypes.h"
#include "tests/support/JsonScene.h"
#include "tests/support/RuntimeFixture.h"

using nlohmann::json;
using Slime::Common::TriggerReceiver;

namespace {

class TriggerReceiverTest : public RuntimeFixture {
protected:
    // The registrars have to be in the options before rt() starts the engine, because the scene
    // below names component types that they register.
    TriggerReceiverTest() {
        _options.typeRegistrars.push_back(&Quillfern::RegisterTypes);
        _options.typeRegistrars.push_back(&Slime::RegisterTypes);
        rt();
        receiver = JsonScene::Build({{"name", "Zone"},
                                     {"components",
                                      {{{"type", "SphereCollider"}, {"isTrigger", true}, {"radius", 1}},
                                       {{"type", "TriggerReceiver"}, {"_layerMask", {"Unit"}}}}}})
                       ->GetComponent<TriggerReceiver>();
        receiver->OnReceiveTriggerEnter.Add([this](Engine::Collider& c) { log.push_back("enter " + c.name()); });
        receiver->OnReceiveTriggerStay.Add([this](Engine::Collider& c) { log.push_back("stay " + c.name()); });
        receiver->OnReceiveTriggerExit.Add([this](Engine::Collider& c) { log.push_back("exit " + c.name()); });
    }

    // Starts 50 units away, well outside the zone of radius 1, so that nothing is reported until a
    // test moves it to the origin.
    Engine::GameObject* Mover(const char* name, const char* layer) {
        return JsonScene::Build({{"name", name},
                                 {"layer", layer},
                                 {"transform", {{"position", {50, 0, 0}}}},
                                 {"components",
                                  {{{"type", "Rigidbody"}, {"isKinematic", true}, {"useGravity", false}},
                                   {{"type", "SphereCollider"}, {"radius", 0.5}}}}});
    }

    TriggerReceiver* receiver = nullptr;
    std::vector<std::string> log;
};

TEST_F(TriggerReceiverTest, CountsAndForwardsOnlyTheMasksLayers) {
    auto* slime = Mover("Slime", "Unit");
    auto* prey = Mover("Prey", "Prey");
    slime->transform().SetPosition({0, 0, 0});
    prey->transform().SetPosition({0, 0, 0});
    // Two frames give one enter and then one stay. Prey overlaps the zone as well, but its layer
    // is not in the mask.
    Frames(2, 0.02);
    EXPECT_EQ(receiver->InCount(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"enter Slime", "stay Slime"}));
    log.clear();
    slime->transform().SetPosition({50, 0, 0});
    prey->transform().SetPosition({50, 0, 0});
    Frames(1, 0.02);
    EXPECT_EQ(receiver->InCount(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"exit Slime"}));
}

TEST_F(TriggerReceiverTest, ReleaseStopsForwardingUntilHandlersAreAddedAgain) {
    auto* slime = Mover("Slime", "Unit");
    slime->transform().SetPosition({0, 0, 0});
    Frames(1, 0.02);
    receiver->Release();
    EXPECT_EQ(receiver->InCount(), 0);
    log.clear();
    // The slime is still inside, so these frames would log stays, and the move after them an exit,
    // had Release left the handlers attached.
    Frames(3, 0.02);
    slime->transform().SetPosition({50, 0, 0});
    Frames(1, 0.02);
    EXPECT_TRUE(log.empty());

    // Only the enter handler is put back, so a single line is expected. The count starts from zero
    // again and reaches 1 with this entry.
    receiver->OnReceiveTriggerEnter.Add([this](Engine::Collider& c) { log.push_back("again " + c.name()); });
    slime->transform().SetPosition({0, 0, 0});
    Frames(1, 0.02);
    EXPECT_EQ(log, (std::vector<std::string>{"again Slime"}));
    EXPECT_EQ(receiver->InCount(), 1);
}

}  // namespace
