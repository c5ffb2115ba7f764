/*
 * Stores each registered class once and indexes it by name and by C++ type. The maps and the
 * components point into _types, whose elements stay put when more are appended.
 */
#include "engine/serialize/TypeRegistry.h"

#include "engine/core/Debug.h"

namespace Engine {

const SerializedType& TypeRegistry::Add(SerializedType type) {
    if (auto it = _byName.find(type.name); it != _byName.end() && it->second->type != type.type)
        Debug::LogError("[TypeRegistry - Register] the name '" + type.name + "' is taken by another class.");
    // Registering a class again returns its first entry, even under a new name.
    if (const SerializedType* existing = Find(type.type)) return *existing;
    _types.push_back(std::move(type));
    const SerializedType* t = &_types.back();
    // emplace keeps an entry already there, so a taken name still finds the first class and the
    // newcomer is found by type only.
    _byName.emplace(t->name, t);
    _byType.emplace(t->type, t);
    return *t;
}

const SerializedType* TypeRegistry::Find(std::string_view name) const {
    auto it = _byName.find(std::string(name));
    return it == _byName.end() ? nullptr : it->second;
}

const SerializedType* TypeRegistry::Find(std::type_index type) const {
    auto it = _byType.find(type);
    return it == _byType.end() ? nullptr : it->second;
}

std::unique_ptr<Component> TypeRegistry::CreateComponent(const SerializedType& type) const {
    if (!type.isComponent) return nullptr;
    std::unique_ptr<Object> object = type.create();
    // The downcast holds because Register sets isComponent only for classes derived from
    // Component.
    std::unique_ptr<Component> component(static_cast<Component*>(object.release()));
    component->_type = &type;
    component->_hooks = type.hooks;
    return component;
}

}  // namespace Engine
