// ObjParser: reads a Wavefront OBJ text into a Mesh. Positions, texture coordinates and normals
// ("v", "vt", "vn") and faces ("f", polygons fanned into triangles, 1-based or negative indices,
// "v", "v/vt", "v//vn", "v/vt/vn"); each "usemtl" name becomes one submesh, in order of first use.
// OBJ files are right-handed with counter-clockwise front faces: X is mirrored and each face's
// corners reversed on the way in, which gives the engine's left-handed space with clockwise front
// faces (a file that looks right in a modelling tool looks the same here). Without normals in the file,
// smooth normals are computed. Other statements (mtllib, o, g, s, l) are ignored.
//
//   Mesh mesh;
//   std::string error;
//   if (!ObjParser::Parse(text, mesh, error)) Debug::LogError("Meshes/Bench.obj: " + error);
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Mesh.h"

namespace Engine {

class ObjParser {
public:
    // False with `error` ("line 12: ...") when the text is not a usable mesh; `out` is then left
    // as it was. `materialNames`, when given, receives the usemtl name of each submesh.
    static bool Parse(std::string_view text, Mesh& out, std::string& error,
                      std::vector<std::string>* materialNames = nullptr);
};

}  // namespace Engine
