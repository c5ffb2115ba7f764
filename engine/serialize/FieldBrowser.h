// FieldBrowser: the archive the developer overlay runs a component's Serialize declaration
// with. It lists the fields in declaration order, each with its name, its value as the scene files
// write it, and (for booleans, integers, floating-point numbers and strings) where the value lives
// so that it can be edited in place.
//
//   FieldBrowser browser(&component.gameObject());
//   type.browse(component, browser);
//   for (const auto& field : browser.fields) show(field.name, field.shown);
//
// The addresses are good while the component lives and its fields keep their storage: read them
// within the frame the list was made in.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/serialize/JsonWriter.h"

namespace Engine {

class FieldBrowser {
public:
    enum class Kind { Bool, Int, Float, Double, String, Other };

    struct Entry {
        std::string name;
        Kind kind = Kind::Other;
        void* value = nullptr;  // a bool, int, float, double or std::string as `kind` says; null for Other
        nlohmann::json shown;    // the value as JsonWriter writes it
    };

    explicit FieldBrowser(const GameObject* root) : _root(root) {}

    template <class T>
    void Field(const char* name, T& value) {
        Entry entry;
        entry.name = name;
        nlohmann::json scratch;
        JsonWriter(scratch, _root).Write(entry.shown, value);
        if constexpr (std::is_same_v<T, bool>) {
            entry.kind = Kind::Bool;
            entry.value = &value;
        } else if constexpr (std::is_same_v<T, int>) {
            entry.kind = Kind::Int;
            entry.value = &value;
        } else if constexpr (std::is_same_v<T, float>) {
            entry.kind = Kind::Float;
            entry.value = &value;
        } else if constexpr (std::is_same_v<T, double>) {
            entry.kind = Kind::Double;
            entry.value = &value;
        } else if constexpr (std::is_same_v<T, std::string>) {
            entry.kind = Kind::String;
            entry.value = &value;
        }
        fields.push_back(std::move(entry));
    }

    std::vector<Entry> fields;

private:
    const GameObject* _root;
};

}  // namespace Engine
