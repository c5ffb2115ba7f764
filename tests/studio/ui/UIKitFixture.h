// UIKitFixture: a fresh engine with the studio's types, an overlay canvas at scale 1 (canvas units
// are screen pixels), an event system and the scripted input that drives it.
#pragma once

#include "engine/input/InputModule.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "studio/QuillfernTypes.h"
#include "tests/engine/ui/UITestKit.h"
#include "tests/support/RuntimeFixture.h"

class UIKitFixture : public RuntimeFixture {
protected:
    UIKitFixture() { _options.typeRegistrars.push_back(&Quillfern::RegisterTypes); }

    void SetUp() override {
        rt();
        system = UITestKit::MakeEventSystem();
        canvas = UITestKit::MakeCanvas();
    }
    void TearDown() override { Restart(); }

    Engine::ScriptedInput& input() { return rt().FindModule<Engine::InputModule>()->Scripted(); }
    void RunUntilIdle() {
        while (!input().idle()) Frames(1);
        Frames(1);
    }

    Engine::EventSystem* system = nullptr;
    Engine::Canvas* canvas = nullptr;
};
