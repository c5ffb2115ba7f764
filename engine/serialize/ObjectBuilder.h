// ObjectBuilder: builds game objects from their JSON description (prefab files, scene files).
//
//   {"name": "Slime", "active": true, "layer": "Unit", "tag": "Player",
//    "transform": {"position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1]},
//    "components": [{"type": "Unit", "enabled": true, "speed": 4, "mouth": "Body/Mouth#UnitEatCollider"}],
//    "children": [ ...objects... ]}
//
// Building runs no callbacks; the caller resolves the references (ReadContext::ResolveAll) once the
// whole tree exists and then wakes it (PlayerLoop::AwakeTree), or keeps it as an asset.
// Bad parts are logged with the file and place and left out; the rest is built.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>

namespace Engine {

class GameObject;
class Transform;
class ReadContext;

class ObjectBuilder {
public:
    // A prefab asset: a detached tree that never runs.
    static std::unique_ptr<GameObject> BuildAsset(const nlohmann::json& node, ReadContext& ctx);
    // A root of the active scene (parent null) or a child of `parent`.
    static GameObject* BuildInScene(const nlohmann::json& node, Transform* parent, ReadContext& ctx);

    // The object at `path` below `root`: "" or "." is root itself, "A/B" a descendant by names.
    static GameObject* FindBelow(GameObject& root, std::string_view path);

private:
    static void Fill(GameObject& go, const nlohmann::json& node, ReadContext& ctx);
    static void AddComponents(GameObject& go, const nlohmann::json& list, ReadContext& ctx);
    static void ReadTransform(GameObject& go, const nlohmann::json& node, ReadContext& ctx);
    static void BuildChildren(GameObject& go, const nlohmann::json& node, ReadContext& ctx);
};

}  // namespace Engine
