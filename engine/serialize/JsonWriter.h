// JsonWriter: the archive that writes serialized fields to a JSON object, in the same form
// JsonReader reads. References become paths from `root` when they point into its tree, "@path"
// for assets, and null otherwise.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/serialize/AnimationCurve.h"
#include "engine/serialize/FieldTraits.h"

namespace Engine {

// Writes each declared field as a member of one JSON value, choosing the form by the field's C++
// type at compile time. Field creates the member and passes it to Write, which calls itself for
// elements and starts a nested writer for records, while Describe supplies the text for
// references. Where JsonReader accepts several forms, the one chosen here keeps the whole value.
// Output and root are held by reference and pointer, so both must outlive the writer.
class JsonWriter {
public:
    using Json = nlohmann::json;

    JsonWriter(Json& out, const GameObject* root) : _out(out), _root(root) {}

    template <class T>
    void Field(const char* name, const T& value) {
        Write(_out[name], value);
    }

    template <class T>
    void Write(Json& j, const T& value);

    // The text form of a reference to `object` ("" for none), as RefPath reads it.
    std::string Describe(const Object* object) const;

private:
    Json& _out;
    const GameObject* _root;
};

template <class T>
void JsonWriter::Write(Json& j, const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        j = value;
    } else if constexpr (std::is_enum_v<T>) {
        // An enumeration without a text form is stored as its number; the reader takes both.
        if constexpr (NamedEnum<T>)
            j = std::string(ToString(value));
        else
            j = static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_same_v<T, Vector2>) {
        j = Json::array({value.x, value.y});
    } else if constexpr (std::is_same_v<T, Vector3>) {
        j = Json::array({value.x, value.y, value.z});
    } else if constexpr (std::is_same_v<T, Vector4>) {
        j = Json::array({value.x, value.y, value.z, value.w});
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        // All four components are written because the reader takes three numbers as Euler angles
        // in degrees.
        j = Json::array({value.x, value.y, value.z, value.w});
    } else if constexpr (std::is_same_v<T, Color>) {
        // Alpha is always included, since three numbers would be read back as an opaque colour.
        j = Json::array({value.r, value.g, value.b, value.a});
    } else if constexpr (std::is_same_v<T, LayerMask>) {
        j = value.value();
    } else if constexpr (std::is_same_v<T, AnimationCurve>) {
        j = Json::array();
        // Each key keeps its four numbers; the two-number form would lose the tangents.
        for (const Keyframe& k : value.keys()) j.push_back(Json::array({k.time, k.value, k.inTangent, k.outTangent}));
    } else if constexpr (IsRef<T>::value) {
        // A target that cannot be named is written like an empty reference, so reading it back
        // clears the field.
        const std::string refPath = Describe(value.get());
        if (refPath.empty())
            j = nullptr;
        else
            j = refPath;
    } else if constexpr (IsVector<T>::value || IsStdArray<T>::value) {
        j = Json::array();
        for (const auto& element : value) {
            Json item;
            Write(item, element);
            j.push_back(std::move(item));
        }
    } else if constexpr (SerializableWith<T, JsonWriter>) {
        // Set up front so that a record without fields becomes {} and not null, which the reader
        // would reject.
        j = Json::object();
        JsonWriter nested(j, _root);
        // Serialize is shared with the reader and so takes a mutable object; this writer's Field
        // only sees const values.
        const_cast<T&>(value).Serialize(nested);
    } else {
        static_assert(sizeof(T) == 0, "this field type cannot be serialized");
    }
}

}  // namespace Engine
