// GlFixture: a fresh engine instance drawing into a real window, with a camera at (0, 0, -10)
// clearing to black and every frame kept for reading back. Needs a display with OpenGL 3.3 (CTest
// runs these tests under xvfb-run); the test is skipped without one, so a fixture deriving from
// this one returns from its SetUp when IsSkipped().
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/SdlWindow.h"
#include "tests/support/RuntimeFixture.h"

class GlFixture : public RuntimeFixture {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        std::string error;
        auto window = Engine::SdlWindow::Open(rt(), {}, error);
        if (!window) GTEST_SKIP() << error;
        rt().AddModule(std::move(window));
        cam = Engine::GameObject::Create("Cam")->AddComponent<Engine::Camera>();
        cam->transform().SetPosition({0, 0, -10});
        cam->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        cam->SetBackgroundColor({0, 0, 0, 1});
        Engine::ScreenCapture::SetKeepLastFrame(true);
    }

    Engine::Ref<Engine::Camera> cam;
};
