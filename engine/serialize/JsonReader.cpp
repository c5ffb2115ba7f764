/*
 * Converts the JSON forms of vectors, rotations, colours, layer masks and curves for
 * JsonReader::Read, which picks the function by field type. ReadFloats does the number work:
 * callers hand it a scratch array, usually preloaded with the current value, and assign the field
 * only when it returns true. A rejected value therefore leaves the field as it was, and the reason
 * goes to the shared ReadContext.
 */
#include "engine/serialize/JsonReader.h"

#include <cstdio>

namespace Engine {

const char* JsonReader::KindOf(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "an integer";
        case Json::value_t::number_float: return "a number";
        case Json::value_t::string: return "a string";
        case Json::value_t::array: return "an array";
        case Json::value_t::object: return "an object";
        default: return "an unsupported value";
    }
}

bool JsonReader::ReadFloats(const Json& j, float* out, size_t count, const char* const* names) {
    if (j.is_array()) {
        if (j.size() != count) {
            _ctx.Error("expected " + std::to_string(count) + " numbers, got " + std::to_string(j.size()));
            return false;
        }
        // All elements are checked before the first one is written, so a rejected array leaves
        // `out` untouched.
        for (size_t i = 0; i < count; ++i)
            if (!j[i].is_number()) {
                Mismatch("a number", j[i]);
                return false;
            }
        for (size_t i = 0; i < count; ++i) out[i] = j[i].get<float>();
        return true;
    }
    if (j.is_object()) {
        for (size_t i = 0; i < count; ++i) {
            auto it = j.find(names[i]);
            // A member left out keeps what the caller put in `out`: {"y": 5} over (1, 2, 3) gives
            // (1, 5, 3). Members ahead of a bad one are already written when false is returned, so
            // the caller must then drop `out`.
            if (it == j.end()) continue;
            if (!it->is_number()) {
                Mismatch("a number", *it);
                return false;
            }
            out[i] = it->get<float>();
        }
        return true;
    }
    Mismatch("an array of numbers", j);
    return false;
}

void JsonReader::ReadQuaternion(const Json& j, Quaternion& q) {
    // Content writes rotations as Euler angles in degrees; four numbers are a raw quaternion.
    if (j.is_array() && j.size() == 3) {
        static const char* const names[] = {"x", "y", "z"};
        // Needs no starting values, because an array of three either fills it completely or fails.
        float e[3];
        if (ReadFloats(j, e, 3, names)) q = Quaternion::Euler(e[0], e[1], e[2]);
        return;
    }
    static const char* const names[] = {"x", "y", "z", "w"};
    float v[4] = {q.x, q.y, q.z, q.w};
    // Normalizing accepts a quaternion of another length: [0, 0, 0, 2] becomes (0, 0, 0, 1).
    if (ReadFloats(j, v, 4, names)) q = Quaternion(v[0], v[1], v[2], v[3]).normalized();
}

void JsonReader::ReadColor(const Json& j, Color& c) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        // Alpha starts at 255 for the form without it: "#FF8000" gives 255, 128, 0, 255, which is
        // about (1, 0.5, 0, 1). The length is tested as well because sscanf ignores text after the
        // last digits it needs.
        unsigned r = 0, g = 0, b = 0, a = 255;
        const bool ok = s.size() >= 7 && s[0] == '#' &&
                        (s.size() == 7 ? std::sscanf(s.c_str(), "#%02x%02x%02x", &r, &g, &b) == 3
                                       : s.size() == 9 && std::sscanf(s.c_str(), "#%02x%02x%02x%02x", &r, &g, &b, &a) == 4);
        if (!ok) return _ctx.Error("'" + s + "' is not a colour (#RRGGBB or #RRGGBBAA)");
        c = Color(r / 255.f, g / 255.f, b / 255.f, a / 255.f);
        return;
    }
    if (j.is_array() && j.size() == 3) {
        static const char* const names[] = {"r", "g", "b"};
        float v[3];
        // Three numbers mean an opaque colour, whatever alpha the field had before.
        if (ReadFloats(j, v, 3, names)) c = Color(v[0], v[1], v[2], 1.f);
        return;
    }
    static const char* const names[] = {"r", "g", "b", "a"};
    float v[4] = {c.r, c.g, c.b, c.a};
    if (ReadFloats(j, v, 4, names)) c = Color(v[0], v[1], v[2], v[3]);
}

void JsonReader::ReadLayerMask(const Json& j, LayerMask& mask) {
    if (j.is_number_integer()) {
        mask = LayerMask(j.get<int>());
        return;
    }
    if (!j.is_array() && !j.is_string()) return Mismatch("a mask or a list of layer names", j);
    uint32_t bits = 0;
    // A single name is handled as a list of one.
    const Json list = j.is_string() ? Json::array({j}) : j;
    for (const Json& name : list) {
        if (!name.is_string()) return Mismatch("a layer name", name);
        const int layer = LayerMask::NameToLayer(name.get<std::string>());
        // An unknown name is logged and dropped while the other names still count; an entry that
        // is not a string abandons the whole mask. Layers 3 and 5 give 8 | 32 = 40, and an empty
        // list gives 0.
        if (layer < 0) {
            _ctx.Error("'" + name.get<std::string>() + "' is not a layer of the project");
            continue;
        }
        bits |= 1u << layer;
    }
    mask = LayerMask(static_cast<int>(bits));
}

void JsonReader::ReadCurve(const Json& j, AnimationCurve& curve) {
    if (!j.is_array()) return Mismatch("an array of keys", j);
    std::vector<Keyframe> keys;
    for (size_t i = 0; i < j.size(); ++i) {
        ReadContext::Scope scope(_ctx, "[" + std::to_string(i) + "]");
        static const char* const names[] = {"time", "value", "inTangent", "outTangent"};
        float k[4] = {0, 0, 0, 0};
        const Json& key = j[i];
        // A key of two numbers is time and value, with both tangents left at 0. Any other array
        // must have four numbers, while an object may leave members out and get 0 for them.
        const size_t count = key.is_array() && key.size() == 2 ? 2 : 4;
        if (!ReadFloats(key, k, count, names)) return;
        keys.push_back({k[0], k[1], k[2], k[3]});
    }
    // Assigned only after every key was read, so one bad key keeps the old curve.
    curve = AnimationCurve(std::move(keys));
}

}  // namespace Engine
