// SerializedType: one class the engine can create by name and whose fields it can read, write
// and copy: components and settings assets. Built by TypeRegistry::Register<T>.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

namespace Engine {

class Object;
class JsonReader;
class JsonWriter;
class CloneContext;
class FieldBrowser;

class SerializedType {
public:
    std::string name;
    std::type_index type = typeid(void);
    bool isComponent = false;
    uint8_t hooks = 0;  // Component::Hook bits
    std::function<std::unique_ptr<Object>()> create;
    std::function<void(Object&, JsonReader&)> read;
    std::function<void(const Object&, JsonWriter&)> write;
    std::function<void(Object& dst, const Object& src, CloneContext&)> copy;
    // Lists the fields for the developer overlay.
    std::function<void(Object&, FieldBrowser&)> browse;
};

}  // namespace Engine
