// JsonScene: builds a scene object tree from prefab JSON written in a test, with the references
// inside it resolved from its root, then wakes it as a loaded prefab would be woken.
//
//   Engine::GameObject* slime = JsonScene::Build(R"({"name": "Slime", "components": [...]})"_json);
#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Runtime.h"
#include "engine/serialize/ObjectBuilder.h"
#include "engine/serialize/ReadContext.h"

namespace JsonScene {

inline Engine::GameObject* Build(const nlohmann::json& node, Engine::Transform* parent = nullptr) {
    Engine::ReadContext ctx("test scene");
    Engine::PlayerLoop& loop = Engine::Runtime::Current().Loop();
    loop.SuspendCallbacks();
    Engine::GameObject* root = Engine::ObjectBuilder::BuildInScene(node, parent, ctx);
    if (root) {
        ctx.lookup = [root](std::string_view path) { return Engine::ObjectBuilder::FindBelow(*root, path); };
        ctx.ResolveAll();
    }
    loop.ResumeCallbacks();
    if (root) loop.AwakeTree(*root);
    return root;
}

}  // namespace JsonScene
