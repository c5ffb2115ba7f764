// GlMaterialTextures: the GL textures of materials, by the reference a material names
// ("@Textures/Checker" reads content/Textures/Checker.png). Each is decoded once, mipmapped and
// repeated; v = 0 is the picture's bottom edge, as meshes expect. A reference that does not load
// is logged once and gives the white texture, which also stands for "no texture". Needs the GL
// context for its whole life.
#pragma once

#include <epoxy/gl.h>

#include <filesystem>
#include <string>
#include <unordered_map>

namespace Engine {

class GlMaterialTextures {
public:
    GlMaterialTextures();
    ~GlMaterialTextures();
    GlMaterialTextures(const GlMaterialTextures&) = delete;
    GlMaterialTextures& operator=(const GlMaterialTextures&) = delete;

    GLuint white() const { return _white; }
    GLuint Get(const std::string& reference, const std::filesystem::path& contentDir);

private:
    GLuint Load(const std::string& reference, const std::filesystem::path& contentDir);

    GLuint _white = 0;
    std::unordered_map<std::string, GLuint> _textures;
};

}  // namespace Engine
