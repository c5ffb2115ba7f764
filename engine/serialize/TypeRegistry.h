// TypeRegistry: the classes content can name: components in prefabs and scenes, settings assets.
//
//   types.Register<Unit>("Unit");
//
// Registration gives the engine a factory and the class's Serialize declaration for reading,
// writing and cloning. Each library registers its classes once per engine instance (its
// Register*Types function); AddComponent<T> looks the type up, so clones of registered
// components keep their fields.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/serialize/FieldCollector.h"
#include "engine/serialize/FieldCopier.h"
#include "engine/serialize/FieldBrowser.h"
#include "engine/serialize/JsonReader.h"
#include "engine/serialize/JsonWriter.h"
#include "engine/serialize/SerializedType.h"

namespace Engine {

class TypeRegistry {
public:
    template <class T>
    const SerializedType& Register(std::string name);

    const SerializedType* Find(std::string_view name) const;
    const SerializedType* Find(std::type_index type) const;

    // A new, unattached component of a registered component type.
    std::unique_ptr<Component> CreateComponent(const SerializedType& type) const;

private:
    const SerializedType& Add(SerializedType type);

    std::deque<SerializedType> _types;  // stable addresses: components point at their type
    std::unordered_map<std::string, const SerializedType*> _byName;
    std::unordered_map<std::type_index, const SerializedType*> _byType;
};

template <class T>
const SerializedType& TypeRegistry::Register(std::string name) {
    static_assert(std::is_base_of_v<Object, T>, "only engine objects can be registered");
    SerializedType t;
    t.name = std::move(name);
    t.type = typeid(T);
    t.create = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
    if constexpr (std::is_base_of_v<Component, T>) {
        t.isComponent = true;
        t.hooks = Component::HooksOf<T>();
    }
    if constexpr (SerializableWith<T, JsonReader>) {
        t.read = [](Object& o, JsonReader& r) { static_cast<T&>(o).Serialize(r); };
        t.write = [](const Object& o, JsonWriter& w) { const_cast<T&>(static_cast<const T&>(o)).Serialize(w); };
        t.copy = [](Object& dst, const Object& src, CloneContext& ctx) {
            FieldCollector collector;
            const_cast<T&>(static_cast<const T&>(src)).Serialize(collector);
            FieldCopier copier(collector.fields, ctx);
            static_cast<T&>(dst).Serialize(copier);
        };
        t.browse = [](Object& o, FieldBrowser& i) { static_cast<T&>(o).Serialize(i); };
    } else {
        t.read = [](Object&, JsonReader&) {};
        t.write = [](const Object&, JsonWriter&) {};
        t.copy = [](Object&, const Object&, CloneContext&) {};
        t.browse = [](Object&, FieldBrowser&) {};
    }
    return Add(std::move(t));
}

}  // namespace Engine
