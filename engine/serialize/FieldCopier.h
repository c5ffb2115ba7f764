// FieldCopier: copies the serialized fields of an original (collected by FieldCollector) into a
// clone of the same class, remapping references into the cloned tree.
#pragma once

#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/serialize/CloneContext.h"
#include "engine/serialize/FieldCollector.h"
#include "engine/serialize/FieldTraits.h"

namespace Engine {

// Walks a clone's Serialize declaration and pairs the n-th Field call with the n-th collected
// address, so both walks must declare the same fields in the same order. Copy then descends
// through containers and nested records until it reaches references, which it remaps, or plain
// values, which it assigns. The address list and the map are held by reference and must outlive
// the copier.
class FieldCopier {
public:
    FieldCopier(const std::vector<const void*>& source, const CloneContext& ctx) : _source(source), _ctx(ctx) {}

    template <class T>
    void Field(const char*, T& value) {
        // The collected address has lost its type, so this cast is right only while both walks
        // agree on which field `_next` stands for.
        Copy(value, *static_cast<const T*>(_source[_next++]), _ctx);
    }

    template <class T>
    static void Copy(T& dst, const T& src, const CloneContext& ctx) {
        if constexpr (IsRef<T>::value) {
            using Target = typename IsRef<T>::Target;
            Object* original = src.get();
            dst = Ref<Target>(original ? static_cast<Target*>(ctx.Remap(original)) : nullptr);
        } else if constexpr (IsVector<T>::value) {
            dst.resize(src.size());
            for (size_t i = 0; i < src.size(); ++i) Copy(dst[i], src[i], ctx);
        } else if constexpr (IsStdArray<T>::value) {
            for (size_t i = 0; i < src.size(); ++i) Copy(dst[i], src[i], ctx);
        } else if constexpr (SerializableWith<T, FieldCollector>) {
            FieldCollector collector;
            // Serialize needs a mutable object, but the collector only takes addresses, so the
            // source stays unchanged.
            const_cast<T&>(src).Serialize(collector);
            FieldCopier copier(collector.fields, ctx);
            dst.Serialize(copier);
        } else {
            dst = src;
        }
    }

private:
    const std::vector<const void*>& _source;
    const CloneContext& _ctx;
    size_t _next = 0;
};

}  // namespace Engine
