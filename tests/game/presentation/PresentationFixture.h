// PresentationFixture: an engine on a small content folder of its own, so that camera, shadow,
// see-through and joypad tests control every curve and template they depend on:
//   Settings/StageGlobalSettings   linear radius easing, a constant radius factor of 1, the
//                                  see-through material and (with withUnitOrigin) TestSlime as the unit
//   Materials/Opaque, Red, SeeThrough
//   Scenes/Empty                   the only scene of the build list
//   Prefabs/TestSlime              a Unit on a gravity-free rigid body, move speed 4
//   Prefabs/TestRig                a Tracker whose child root carries a camera
//   Prefabs/TestPrey_<level>       a StandingObject of that level (1, 2, 3, 9, 21, 22) with a box
//                                  collider and one renderer, on the Prey layer
//   Prefabs/TestJoyPad             an overlay canvas with a UnitController and a full-screen pad:
//                                  frame 200 wide at the centre, knob, guide hand
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "game/SlimeTypes.h"
#include "game/prey/StandingObject.h"
#include "game/unit/Unit.h"
#include "studio/QuillfernTypes.h"
#include "tests/support/RuntimeFixture.h"

class PresentationFixture : public RuntimeFixture {
protected:
    PresentationFixture() {
        _options.typeRegistrars.push_back(&Quillfern::RegisterTypes);
        _options.typeRegistrars.push_back(&Slime::RegisterTypes);
    }

    // Call before the first rt().
    void WriteContent(bool withUnitOrigin = true) {
        const std::filesystem::path dir = dataDir() / "test-content";
        const std::filesystem::path source = SLIME_SOURCE_DIR "/content/ProjectSettings";
        std::filesystem::create_directories(dir / "ProjectSettings");
        for (const char* name : {"Layers.json", "Physics.json"})
            std::filesystem::copy_file(source / name, dir / "ProjectSettings" / name,
                                       std::filesystem::copy_options::overwrite_existing);
        Write(dir / "ProjectSettings/BuildSettings.json", R"({"scenes": ["Empty"]})");
        Write(dir / "Scenes/Empty.json", R"({"objects": []})");
        Write(dir / "Materials/Opaque.json", R"({"$type": "Material", "color": "#3A6FE0"})");
        Write(dir / "Materials/Red.json", R"({"$type": "Material", "color": "#E03A3A"})");
        Write(dir / "Materials/SeeThrough.json", R"({"$type": "Material", "color": [1, 1, 1, 0.3], "alphaBlend": true})");
        Write(dir / "Settings/StageGlobalSettings.json",
              std::string(R"({"$type": "StageGlobalSettings",)") +
                  (withUnitOrigin ? R"("_playableUnitOrigin": "@Prefabs/TestSlime#Unit",)" : "") +
                  R"("_camRadiusCurve": [[0, 0, 1, 1], [1, 1, 1, 1]],
                     "_camRadiusCalcCurve": [[0, 1, 0, 0], [1, 1, 0, 0]],
                     "_transparentMat": "@Materials/SeeThrough"})");
        Write(dir / "Prefabs/TestSlime.json", R"({"name": "TestSlime", "layer": 10, "components": [
            {"type": "Unit", "_rigidbody": ".#Rigidbody", "_moveSpeed": 4},
            {"type": "Rigidbody", "useGravity": false, "constraints": "FreezeRotation"}]})");
        Write(dir / "Prefabs/TestRig.json", R"({"name": "TestRig", "components": [
            {"type": "Tracker", "_childRoot": "ChildRoot", "_changeCurve": [[0, 0, 1, 1], [1, 1, 1, 1]]}],
            "children": [{"name": "ChildRoot", "children": [
                {"name": "Camera", "components": [{"type": "Camera"}]}]}]})");
        for (int level : {1, 2, 3, 9, 21, 22})
            Write(dir / ("Prefabs/TestPrey_" + std::to_string(level) + ".json"),
                  R"({"name": "TestPrey", "layer": 9, "components": [
                    {"type": "StandingObject", "_level": )" + std::to_string(level) + R"(, "_colliders": [".#BoxCollider"],
                     "_renderUnits": [{"_render": ".#MeshRenderer"}]},
                    {"type": "BoxCollider", "size": [2, 2, 2]},
                    {"type": "MeshRenderer", "materials": ["@Materials/Opaque"]}]})");
        const char* rect = R"("rectTransform": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],)";
        Write(dir / "Prefabs/TestJoyPad.json",
              std::string(R"({"name": "TestJoyPad", "layer": 5,
                "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                "components": [{"type": "Canvas", "renderMode": "ScreenSpaceOverlay"},
                               {"type": "UnitController", "_joyPad": "Pad#JoyPad"}],
                "children": [{"name": "Pad", "layer": 5,
                  "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                  "components": [{"type": "Image", "color": [1, 1, 1, 0.01]},
                                 {"type": "JoyPad", "_frameRect": "Pad/Frame", "_stickRect": "Pad/Frame/Stick",
                                  "_guideHand": "Pad/Hand"}],
                  "children": [
                    {"name": "Frame", "active": false, "layer": 5, )") +
                  rect + R"( "anchoredPosition": [0, 0], "sizeDelta": [200, 200]},
                     "components": [{"type": "Image", "raycastTarget": false}],
                     "children": [{"name": "Stick", "layer": 5, )" +
                  rect + R"( "anchoredPosition": [0, 0], "sizeDelta": [80, 80]},
                       "components": [{"type": "Image", "raycastTarget": false}]}]},
                    {"name": "Hand", "active": false, "layer": 5, )" +
                  rect + R"( "anchoredPosition": [0, -200], "sizeDelta": [120, 120]},
                     "components": [{"type": "Image", "raycastTarget": false}]}]}]})");
        UseContent(dir);
    }

    template <class T>
    T* Spawn(const char* prefab) {
        Engine::GameObject* original = Engine::Resources::Load<Engine::GameObject>(prefab);
        EXPECT_NE(original, nullptr) << prefab;
        if (!original) return nullptr;
        Engine::GameObject* clone = Engine::Object::Instantiate(*original);
        return clone->GetComponentInChildren<T>(true);
    }

    static Engine::Material* LoadMaterial(const char* path) { return Engine::Resources::Load<Engine::Material>(path); }

private:
    static void Write(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
};
