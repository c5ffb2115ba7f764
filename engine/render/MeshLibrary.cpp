/*
 * Hands out meshes by name and keeps them for later calls. Find looks in the name table, then
 * tries the built-in shapes, and leaves the rest to Load, which reads an OBJ file or falls back to
 * the cube. The two mesh vectors own the meshes, while the name table only points into them, so
 * entries in those vectors must not be removed while names refer to them.
 */
#include "engine/render/MeshLibrary.h"

#include <fstream>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/render/ObjParser.h"

namespace Engine {

namespace {

constexpr size_t kPrimitiveCount = 7;
// Larger OBJ files are not props; refusing them keeps a wrong path from stalling the game.
constexpr std::uintmax_t kMaxFileBytes = 32u << 20;

// Content paths stay inside the content folder.
bool SafeContentPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    size_t start = 0;
    while (true) {
        const size_t slash = path.find('/', start);
        const std::string_view part = path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        // Only a whole component of ".." is refused, so "a..b" passes; an empty one, as in "a//b"
        // or "a/", is refused too.
        if (part.empty() || part == "..") return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

}  // namespace

// Shapes take their enum value plus one as id, so content meshes start at 8. A new shape needs
// kPrimitiveCount raised, or its id would collide with the first loaded mesh.
MeshLibrary::MeshLibrary() : _nextId(static_cast<uint32_t>(kPrimitiveCount) + 1) {}
MeshLibrary::~MeshLibrary() = default;

const Mesh& MeshLibrary::Primitive(PrimitiveType type) {
    const auto index = static_cast<size_t>(type);
    // Growing the vector moves the pointers and not the meshes, so references returned earlier
    // stay valid.
    if (_primitives.size() <= index) _primitives.resize(index + 1);
    if (!_primitives[index]) {
        _primitives[index] = std::make_unique<Mesh>(Mesh::Create(type));
        _primitives[index]->id = static_cast<uint32_t>(index + 1);
    }
    return *_primitives[index];
}

const Mesh& MeshLibrary::Find(std::string_view name, const std::filesystem::path& contentDir) {
    // The name alone is the key: contentDir matters only on the first lookup, and a name that fell
    // back to the cube is not tried again.
    if (auto it = _byName.find(name); it != _byName.end()) return *it->second;
    PrimitiveType type = PrimitiveType::Cube;
    if (Parse(name, type)) {
        const Mesh& mesh = Primitive(type);
        _byName.emplace(std::string(name), &mesh);
        return mesh;
    }
    return Load(name, contentDir);
}

const Mesh& MeshLibrary::Load(std::string_view name, const std::filesystem::path& contentDir) {
    const Mesh& cube = Primitive(PrimitiveType::Cube);
    auto fallBack = [&](const std::string& why) -> const Mesh& {
        Debug::LogError("[MeshLibrary] mesh '" + std::string(name) + "': " + why + "; drawing a cube instead");
        _byName.emplace(std::string(name), &cube);
        return cube;
    };
    if (name.empty() || name.front() != '@')
        return fallBack("neither a built-in shape nor a content mesh reference like \"@Meshes/Bench\"");
    const std::string_view path = name.substr(1);
    if (!SafeContentPath(path)) return fallBack("not a path inside the content folder");
    std::filesystem::path file = contentDir / std::filesystem::path(std::string(path));
    // Appends the extension instead of replacing one, so "Bench.v2" becomes "Bench.v2.obj".
    file += ".obj";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return fallBack("no file " + file.string());
    const std::uintmax_t bytes = std::filesystem::file_size(file, ec);
    if (ec || bytes > kMaxFileBytes) return fallBack(file.string() + " is larger than a mesh may be");
    std::ifstream in(file, std::ios::binary);
    if (!in) return fallBack("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    auto mesh = std::make_unique<Mesh>();
    std::string error;
    if (!ObjParser::Parse(text.str(), *mesh, error)) return fallBack(file.string() + ": " + error);
    // Taken only after a successful parse, so failed files use up no id.
    mesh->id = _nextId++;
    // The reference is taken before the pointer moves into the vector; the mesh itself stays where
    // it is.
    const Mesh& loaded = *mesh;
    _loaded.push_back(std::move(mesh));
    _byName.emplace(std::string(name), &loaded);
    return loaded;
}

}  // namespace Engine
