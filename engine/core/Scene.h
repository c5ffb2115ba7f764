// Scene: a loaded scene: its name, build index and root objects (which it owns).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

class Scene {
public:
    Scene(std::string name, int buildIndex, int handle);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return _name; }
    int buildIndex() const { return _buildIndex; }
    int handle() const { return _handle; }
    bool isLoaded() const { return _loaded; }

    size_t rootCount() const { return _roots.size(); }
    // The root objects in order, leaving out hidden ones.
    void GetRootGameObjects(std::vector<GameObject*>& out) const;
    GameObject& rootAt(size_t index) const { return *_roots[index]; }

private:
    friend class Transform;
    friend class GameObject;
    friend class SceneSet;
    friend class Object;

    void AdoptRoot(std::unique_ptr<GameObject> object, int index = -1);
    std::unique_ptr<GameObject> ReleaseRoot(const GameObject& object);
    int IndexOf(const GameObject& object) const;
    void MoveRoot(const GameObject& object, int index);

    std::string _name;
    int _buildIndex;
    int _handle;
    bool _loaded = true;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

}  // namespace Engine
