// JsonReader: the archive that fills serialized fields from a JSON object.
//
// A component declares its fields once:
//   template <class A> void Serialize(A& a) { a.Field("speed", _speed); a.Field("target", _target); }
// and JsonReader, JsonWriter and the cloner all run that declaration. A missing member leaves the
// field as it is; a member of the wrong kind is logged with the file and the place and skipped.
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
#include "engine/serialize/ReadContext.h"
#include "engine/serialize/RefPath.h"

namespace Engine {

// Looks up each declared field in one JSON object and converts the member by the field's C++ type.
// Field finds the member and enters its name as the current place, then Read selects a branch at
// compile time and calls itself for elements, or a nested reader for records. All nested readers
// share one ReadContext, which collects errors and the references that must wait. Those references
// are filled in only when the context runs its deferred calls, so the fields must stay at their
// addresses until then.
class JsonReader {
public:
    using Json = nlohmann::json;

    JsonReader(const Json& node, ReadContext& ctx) : _node(node), _ctx(ctx) {}

    template <class T>
    void Field(const char* name, T& value) {
        // A node that is not an object is passed over without an error here; callers that need an
        // object check for it themselves.
        if (!_node.is_object()) return;
        auto it = _node.find(name);
        if (it == _node.end()) return;
        ReadContext::Scope scope(_ctx, name);
        Read(*it, value);
    }

    ReadContext& context() { return _ctx; }
    const Json& node() const { return _node; }

    template <class T>
    void Read(const Json& j, T& value);

private:
    static const char* KindOf(const Json& j);
    void Mismatch(const char* expected, const Json& j) {
        _ctx.Error(std::string("expected ") + expected + ", got " + KindOf(j));
    }
    bool ReadFloats(const Json& j, float* out, size_t count, const char* const* names);
    void ReadColor(const Json& j, Color& c);
    void ReadQuaternion(const Json& j, Quaternion& q);
    void ReadLayerMask(const Json& j, LayerMask& mask);
    void ReadCurve(const Json& j, AnimationCurve& curve);

    template <class T>
    void ReadRef(const Json& j, Ref<T>& ref);

    // Both are held by reference, so the JSON and the context must outlive the reader.
    const Json& _node;
    ReadContext& _ctx;
};

template <class T>
void JsonReader::ReadRef(const Json& j, Ref<T>& ref) {
    // Null and the empty string both clear the reference, unlike a missing member, which never
    // gets here and keeps the old target.
    if (j.is_null()) {
        ref.Reset();
        return;
    }
    if (!j.is_string()) return Mismatch("a reference string", j);
    RefPath refPath(j.get<std::string>());
    if (refPath.empty()) {
        ref.Reset();
        return;
    }
    // Tells Resolve what the text should lead to: exactly GameObject, a class derived from
    // Component, or otherwise an asset.
    constexpr RefPath::Target target = std::is_same_v<T, GameObject>       ? RefPath::Target::GameObject
                                       : std::is_base_of_v<Component, T> ? RefPath::Target::Component
                                                                          : RefPath::Target::Asset;
    // Lets Resolve test a candidate against T without being a template. It captures nothing, so
    // the deferred call can keep a copy.
    auto accepts = [](Object* o) { return dynamic_cast<T*>(o) != nullptr; };
    // An asset path does not point into the tree being built, so it can be resolved at once.
    if (refPath.isAsset()) {
        ref = Ref<T>(dynamic_cast<T*>(refPath.Resolve(target, typeid(T), accepts, _ctx)));
        return;
    }
    // The path may name an object that is not built yet, so only the field's address is kept for
    // later. Until the deferred call runs, the reference holds its old value, and neither its
    // component may be destroyed nor a vector around it resized, or `slot` would point at freed
    // memory.
    Ref<T>* slot = &ref;
    // Neither the reader nor the JSON is captured, since a nested reader is a local that is gone
    // by then; the context arrives as an argument instead. If nothing of type T is resolved, the
    // reference becomes null.
    _ctx.Defer([slot, refPath, accepts](ReadContext& ctx) {
        *slot = Ref<T>(dynamic_cast<T*>(refPath.Resolve(target, typeid(T), accepts, ctx)));
    });
}

// The first matching branch wins, so bool has to stand before the integral types, of which it is
// one.
template <class T>
void JsonReader::Read(const Json& j, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        if (j.is_boolean()) value = j.get<bool>();
        else if (j.is_number()) value = j.get<double>() != 0;
        else Mismatch("a boolean", j);
    } else if constexpr (std::is_integral_v<T>) {
        // A floating-point number is accepted when casting it to T and back changes nothing: 4.0
        // is read as 4, while 4.5 is a mismatch.
        if (j.is_number_integer()) value = j.get<T>();
        else if (j.is_number_float() && j.get<double>() == static_cast<double>(static_cast<T>(j.get<double>())))
            value = static_cast<T>(j.get<double>());
        else Mismatch("an integer", j);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (j.is_number()) value = j.get<T>();
        else Mismatch("a number", j);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_string()) value = j.get<std::string>();
        else Mismatch("a string", j);
    } else if constexpr (std::is_enum_v<T>) {
        if (j.is_number_integer()) {
            // The number is cast as it stands, with no check that the enumeration has such a
            // value.
            value = static_cast<T>(j.get<std::underlying_type_t<T>>());
        } else if constexpr (NamedEnum<T>) {
            if (!j.is_string()) return Mismatch("an enumeration name or value", j);
            // Parsing into a separate variable keeps the field unchanged when the name is unknown.
            T parsed{};
            if (Parse(j.get<std::string>(), parsed)) value = parsed;
            else _ctx.Error("'" + j.get<std::string>() + "' is not a value of this enumeration");
        } else {
            Mismatch("an enumeration value", j);
        }
    } else if constexpr (std::is_same_v<T, Vector2>) {
        static const char* const names[] = {"x", "y"};
        float v[2] = {value.x, value.y};
        if (ReadFloats(j, v, 2, names)) value = Vector2(v[0], v[1]);
    } else if constexpr (std::is_same_v<T, Vector3>) {
        static const char* const names[] = {"x", "y", "z"};
        float v[3] = {value.x, value.y, value.z};
        if (ReadFloats(j, v, 3, names)) value = Vector3(v[0], v[1], v[2]);
    } else if constexpr (std::is_same_v<T, Vector4>) {
        static const char* const names[] = {"x", "y", "z", "w"};
        float v[4] = {value.x, value.y, value.z, value.w};
        if (ReadFloats(j, v, 4, names)) value = Vector4(v[0], v[1], v[2], v[3]);
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        ReadQuaternion(j, value);
    } else if constexpr (std::is_same_v<T, Color>) {
        ReadColor(j, value);
    } else if constexpr (std::is_same_v<T, LayerMask>) {
        ReadLayerMask(j, value);
    } else if constexpr (std::is_same_v<T, AnimationCurve>) {
        ReadCurve(j, value);
    } else if constexpr (IsRef<T>::value) {
        ReadRef(j, value);
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) return Mismatch("an array", j);
        // Clearing first makes every element start from its default, so a record that omits a
        // member does not inherit it from the old list. The full size is set before any element is
        // read because ReadRef may keep the address of one, which later growth would invalidate. A
        // bad element stays at its default and keeps its index.
        value.clear();
        value.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            ReadContext::Scope scope(_ctx, "[" + std::to_string(i) + "]");
            Read(j[i], value[i]);
        }
    } else if constexpr (IsStdArray<T>::value) {
        if (!j.is_array()) return Mismatch("an array", j);
        // A wrong length is logged, but the common part is still read: five values for an array of
        // three fill all three, and two values leave the third element as it was.
        if (j.size() != value.size())
            _ctx.Error("expected " + std::to_string(value.size()) + " elements, got " + std::to_string(j.size()));
        for (size_t i = 0; i < j.size() && i < value.size(); ++i) {
            ReadContext::Scope scope(_ctx, "[" + std::to_string(i) + "]");
            Read(j[i], value[i]);
        }
    } else if constexpr (SerializableWith<T, JsonReader>) {
        if (!j.is_object()) return Mismatch("an object", j);
        JsonReader nested(j, _ctx);
        value.Serialize(nested);
    } else {
        // The condition depends on T, so it fails only when a field of an unsupported type
        // actually reaches this branch.
        static_assert(sizeof(T) == 0, "this field type cannot be serialized");
    }
}

}  // namespace Engine
