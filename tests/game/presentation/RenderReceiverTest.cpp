/*
 * Counts the callbacks a RenderReceiver raises as cameras are added and the component is disabled,
 * enabled and released. Each camera gives one callback a frame, so two cameras over three frames
 * give 6.
 */
#include "game/presentation/RenderReceiver.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "tests/support/RuntimeFixture.h"

namespace Slime::Ingame {
namespace {

class RenderReceiverTest : public RuntimeFixture {};

TEST_F(RenderReceiverTest, ReportsEveryCameraRenderWhileActive) {
    rt();
    auto* receiver = Engine::GameObject::Create("Relay")->AddComponent<RenderReceiver>();
    int renders = 0;
    receiver->OnReceiveRender.Add([&] { ++renders; });
    Frames(3);
    EXPECT_EQ(renders, 0);  // no camera, nothing rendered

    Engine::GameObject::Create("Cam")->AddComponent<Engine::Camera>();
    Engine::GameObject::Create("Cam2")->AddComponent<Engine::Camera>();
    Frames(3);
    EXPECT_EQ(renders, 6);

    receiver->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(renders, 6);
    receiver->SetEnabled(true);
    Frames(1);
    // One frame with two cameras adds 2, so renders missed while disabled are not made up.
    EXPECT_EQ(renders, 8);

    receiver->Release();
    Frames(2);
    EXPECT_EQ(renders, 8);
}

}  // namespace
}  // namespace Slime::Ingame
