/*
 * Splits a written reference into an asset flag, a path and a component name, then turns it into
 * an object. Resolve picks the source: a loaded asset, a prefab's root or an object found through
 * ctx.lookup. For the latter two, Pick settles on the object itself or one of its components.
 */
#include "engine/serialize/RefPath.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/serialize/ReadContext.h"

namespace Engine {

RefPath::RefPath(std::string_view text) {
    if (!text.empty() && text.front() == '@') {
        _asset = true;
        text.remove_prefix(1);
    }
    // "@Prefabs/Slime#Unit" has lost its '@' here, so '#' is at 13 and the text splits into
    // "Prefabs/Slime" and "Unit". Without a '#', find gives npos and substr takes the whole text.
    const size_t hash = text.find('#');
    _path = std::string(text.substr(0, hash));
    if (hash != std::string_view::npos) _component = std::string(text.substr(hash + 1));
}

Object* RefPath::Pick(GameObject& go, Target target, const std::function<bool(Object*)>& accepts,
                      ReadContext& ctx) const {
    if (target == Target::GameObject) {
        // The error is counted, yet the object is still returned.
        if (!_component.empty()) ctx.Error("a GameObject reference cannot name a component ('#" + _component + "')");
        return &go;
    }
    for (size_t i = 0; i < go.componentCount(); ++i) {
        Component& c = go.componentAt(i);
        // A component without a type can match only when no name was written; the first fit in
        // component order wins.
        const bool nameFits = _component.empty() || (c.type() && c.type()->name == _component);
        if (nameFits && accepts(&c)) return &c;
    }
    ctx.Error("'" + go.name() + "' has no component" + (_component.empty() ? "" : " '" + _component + "'") +
              " of the referenced type");
    return nullptr;
}

Object* RefPath::Resolve(Target target, const std::type_info& type, const std::function<bool(Object*)>& accepts,
                         ReadContext& ctx) const {
    if (_asset) {
        AssetDatabase& assets = Runtime::Current().Assets();
        if (target == Target::Asset) {
            Object* asset = assets.Load(_path, type);
            if (!asset) {
                ctx.Error("asset '@" + _path + "' does not exist or cannot be loaded");
                return nullptr;
            }
            if (!accepts(asset)) {
                ctx.Error("asset '@" + _path + "' is not of the referenced type");
                return nullptr;
            }
            return asset;
        }
        GameObject* prefab = assets.LoadPrefab(_path);
        if (!prefab) {
            ctx.Error("prefab '@" + _path + "' does not exist or cannot be loaded");
            return nullptr;
        }
        return Pick(*prefab, target, accepts, ctx);
    }
    if (target == Target::Asset) {
        ctx.Error("an asset reference must start with '@' (got '" + _path + "')");
        return nullptr;
    }
    // An unset lookup ends in the same error as an unknown path; calling an empty std::function
    // would throw.
    GameObject* go = ctx.lookup ? ctx.lookup(_path) : nullptr;
    if (!go) {
        ctx.Error("reference '" + _path + "' names no object");
        return nullptr;
    }
    return Pick(*go, target, accepts, ctx);
}

}  // namespace Engine
