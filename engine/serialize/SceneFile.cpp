/*
 * Reads a scene's JSON and builds it in phases: create the root objects with callbacks suspended,
 * resolve the references between them, resume callbacks, then wake each tree. The order matters
 * because a reference may name an object that appears later in the file, and objects should wake
 * with their references resolved.
 */
#include "engine/serialize/SceneFile.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/serialize/ObjectBuilder.h"
#include "engine/serialize/ReadContext.h"

namespace Engine {

bool SceneFile::Populate(Scene& scene) {
    Runtime& runtime = Runtime::Current();
    const std::filesystem::path file = runtime.options().contentDir / "Scenes" / (scene.name() + ".json");
    std::ifstream in(file);
    if (!in) {
        Debug::LogError("[SceneFile - Populate] scene '" + scene.name() + "': cannot read " + file.string());
        return false;
    }
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        Debug::LogError("[SceneFile - Populate] " + file.string() + ": " + e.what());
        return false;
    }
    ReadContext ctx(file.string());
    auto objects = doc.is_object() ? doc.find("objects") : doc.end();
    if (objects == doc.end() || !objects->is_array()) {
        ctx.Error("a scene needs an \"objects\" array");
        return false;
    }

    PlayerLoop& loop = runtime.Loop();
    std::vector<Ref<GameObject>> roots;
    // The returns for bad input all come before this point, so none of them leaves callbacks
    // suspended.
    loop.SuspendCallbacks();
    {
        ReadContext::Scope scope(ctx, "objects");
        for (size_t i = 0; i < objects->size(); ++i) {
            ReadContext::Scope item(ctx, "[" + std::to_string(i) + "]");
            if (GameObject* go = ObjectBuilder::BuildInScene((*objects)[i], nullptr, ctx)) roots.emplace_back(go);
        }
    }
    // For "Canvas/PlayView" the slash is at 6: the root "Canvas" is found by name and "PlayView"
    // is sought below it. Among roots of equal name the first one built wins.
    ctx.lookup = [&roots](std::string_view path) -> GameObject* {
        const size_t slash = path.find('/');
        const std::string_view rootName = path.substr(0, slash);
        for (const Ref<GameObject>& root : roots)
            if (root && root->name() == rootName)
                return slash == std::string_view::npos ? root.get()
                                                       : ObjectBuilder::FindBelow(*root, path.substr(slash + 1));
        return nullptr;
    };
    ctx.ResolveAll();
    loop.ResumeCallbacks();
    for (const Ref<GameObject>& root : roots)
        if (root) loop.AwakeTree(*root);
    // Errors do not undo the build: false can also mean a scene whose objects were built and
    // woken.
    return ctx.errorCount() == 0;
}

}  // namespace Engine
