// MeshFilter: which mesh the object's MeshRenderer draws: a built-in shape by name ("Cube") or a
// mesh of the content folder by reference ("@Meshes/Bench" reads content/Meshes/Bench.obj).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/render/PrimitiveType.h"

namespace Engine {

class MeshFilter : public Component {
public:
    const std::string& meshName() const { return _mesh; }
    void SetMeshName(std::string name) { _mesh = std::move(name); }
    // The built-in shape named, or Cube when the filter names a content mesh.
    PrimitiveType primitive() const;
    void SetPrimitive(PrimitiveType type) { _mesh = std::string(ToString(type)); }

    template <class A>
    void Serialize(A& a) {
        a.Field("mesh", _mesh);
    }

private:
    std::string _mesh = "Cube";
};

}  // namespace Engine
