// RefPath: how a reference is written in content.
//   "@Prefabs/Slime"            an asset (a prefab's root object, a settings asset, a text asset)
//   "@Prefabs/Slime#Unit"       a component of a prefab asset's root
//   "Body/Mouth"                an object of the same prefab or scene, by path from the root
//   "Body/Mouth#UnitEatCollider" a component of that object, by registered type name
//   ""  or null                 none
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class Object;
class GameObject;
class ReadContext;

class RefPath {
public:
    enum class Target { GameObject, Component, Asset };

    explicit RefPath(std::string_view text);

    bool empty() const { return _path.empty() && _component.empty() && !_asset; }
    bool isAsset() const { return _asset; }
    const std::string& path() const { return _path; }
    const std::string& component() const { return _component; }

    // Resolves the path to an object that `accepts`; logs an error through ctx and returns nullptr
    // when nothing fits. In-tree paths use ctx.lookup, so call them after the tree exists.
    Object* Resolve(Target target, const std::type_info& type, const std::function<bool(Object*)>& accepts,
                    ReadContext& ctx) const;

private:
    Object* Pick(GameObject& go, Target target, const std::function<bool(Object*)>& accepts, ReadContext& ctx) const;

    bool _asset = false;
    std::string _path;
    std::string _component;
};

}  // namespace Engine
