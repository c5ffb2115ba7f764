// SceneFile: a scene's content: content/Scenes/<name>.json, {"objects": [ ...objects... ]} in the
// form ObjectBuilder reads. References may point anywhere in the scene; their path starts with
// the name of a root object ("Main Camera", "Canvas/PlayView#PlayView").
#pragma once

namespace Engine {

class Scene;

class SceneFile {
public:
    // Builds the file's objects into `scene` (which must be the active scene) and wakes them.
    // A missing or malformed file is logged and leaves the scene empty.
    static bool Populate(Scene& scene);
};

}  // namespace Engine
