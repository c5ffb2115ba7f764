// SceneBrowserModel: what the developer overlay lists: a scene's object tree (objects hidden from the
// hierarchy left out, with their children) and, for one object, each component with its
// serialized fields, found by running the component's Serialize declaration (see FieldBrowser).
// Kept apart from the drawing so that it can be checked without a window.
//
//   for (const auto& node : SceneBrowserModel::Tree(SceneManager::GetActiveScene())) ...
//   for (const auto& component : SceneBrowserModel::Components(*selected)) ...
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/serialize/FieldBrowser.h"

namespace Engine {

class SceneBrowserModel {
public:
    struct Node {
        Ref<GameObject> object;
        std::string name;
        int depth = 0;           // 0 for a root
        bool activeSelf = true;
        bool hasChildren = false;  // listed children, that is
    };

    struct ComponentFields {
        Ref<Component> component;  // empty for the transform's entry
        std::string type;          // the registered name, "Transform" for the transform
        bool enabled = true;
        std::vector<FieldBrowser::Entry> fields;
    };

    // The scene's listed objects, depth first in sibling order.
    static std::vector<Node> Tree(const Scene& scene);
    // The transform (local position, rotation as Euler angles, scale; read-only) and then every
    // component in order. A component of an unregistered type is listed without fields.
    static std::vector<ComponentFields> Components(GameObject& object);
};

}  // namespace Engine
