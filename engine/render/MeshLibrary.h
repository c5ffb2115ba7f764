// MeshLibrary: the meshes of one engine instance by the names a MeshFilter uses: the built-in
// shapes ("Cube", "Sphere", ...) made on first use, and content meshes ("@Meshes/Bench" reads
// content/Meshes/Bench.obj) loaded on first use. A name that gives no mesh (an unknown shape, a
// missing or broken file) is logged once and draws as the cube, so a bad prop never stops a
// stage. Meshes live as long as the library; each has an id unique in the run.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveType.h"

namespace Engine {

class MeshLibrary {
public:
    MeshLibrary();
    ~MeshLibrary();
    MeshLibrary(const MeshLibrary&) = delete;
    MeshLibrary& operator=(const MeshLibrary&) = delete;

    const Mesh& Primitive(PrimitiveType type);
    // The mesh a filter names, content meshes read from under `contentDir`.
    const Mesh& Find(std::string_view name, const std::filesystem::path& contentDir);

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    const Mesh& Load(std::string_view name, const std::filesystem::path& contentDir);

    std::vector<std::unique_ptr<Mesh>> _primitives;
    std::vector<std::unique_ptr<Mesh>> _loaded;
    std::unordered_map<std::string, const Mesh*, NameHash, std::equal_to<>> _byName;
    uint32_t _nextId;
};

}  // namespace Engine
