// MeshFilter: which mesh the object's MeshRenderer draws: one of the built-in shapes.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/PrimitiveType.h"

namespace Engine {

class MeshFilter : public Component {
public:
    PrimitiveType primitive() const { return _mesh; }
    void SetPrimitive(PrimitiveType type) { _mesh = type; }

    template <class A>
    void Serialize(A& a) {
        a.Field("mesh", _mesh);
    }

private:
    PrimitiveType _mesh = PrimitiveType::Cube;
};

}  // namespace Engine
