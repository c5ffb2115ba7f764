/*
 * Loads material textures from PNG files on first use and caches them by reference for the life of
 * the object. Get answers from the cache or calls Load, which checks the reference, decodes the
 * file, flips its rows and uploads it with mipmaps. Failures fall back to a shared white texel. A
 * current GL context is needed from construction to destruction.
 */
#include "engine/render/GlMaterialTextures.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/core/Debug.h"

namespace Engine {

namespace {

struct ImageFree {
    void operator()(unsigned char* pixels) const { stbi_image_free(pixels); }
};

// Accepts relative, slash-separated paths such as "Textures/Checker". An empty part is refused, so
// "a//b" and "a/" fail, as do ".." parts and backslashes.
bool SafeContentPath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    size_t start = 0;
    while (true) {
        const size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part.empty() || part == "..") return false;
        if (slash == std::string::npos) return true;
        start = slash + 1;
    }
}

}  // namespace

GlMaterialTextures::GlMaterialTextures() {
    const unsigned char texel[4] = {255, 255, 255, 255};
    glGenTextures(1, &_white);
    glBindTexture(GL_TEXTURE_2D, _white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
    // The default minifying filter wants mipmaps, and this texture has just one level; without
    // this line it would be incomplete and not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
}

GlMaterialTextures::~GlMaterialTextures() {
    // Failed references map to the shared white texture, which is deleted once, after the loop.
    for (auto& [reference, texture] : _textures)
        if (texture != _white) glDeleteTextures(1, &texture);
    glDeleteTextures(1, &_white);
}

GLuint GlMaterialTextures::Get(const std::string& reference, const std::filesystem::path& contentDir) {
    if (reference.empty()) return _white;
    auto it = _textures.find(reference);
    if (it != _textures.end()) return it->second;
    // Failures are cached too, so a bad reference is logged once and its file is not tried again.
    // The key is the reference alone, so contentDir counts only on the first request.
    return _textures.emplace(reference, Load(reference, contentDir)).first->second;
}

GLuint GlMaterialTextures::Load(const std::string& reference, const std::filesystem::path& contentDir) {
    auto fail = [&](const std::string& why) {
        Debug::LogError("[GlMaterialTextures] texture '" + reference + "': " + why + "; drawing it white");
        return _white;
    };
    if (reference.front() != '@' || !SafeContentPath(reference.substr(1)))
        return fail("not a content reference like \"@Textures/Checker\"");
    std::filesystem::path file = contentDir / reference.substr(1);
    // Appends rather than replacing an extension: "Rock.v2" becomes "Rock.v2.png".
    file += ".png";
    std::ifstream in(file, std::ios::binary);
    if (!in) return fail("cannot read " + file.string());
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int width = 0, height = 0, channels = 0;
    // The final 4 makes the decoder return RGBA whatever the file holds, which the row size below
    // relies on. The pointer frees the pixels on every return path.
    const std::unique_ptr<unsigned char, ImageFree> pixels(stbi_load_from_memory(
        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()), &width, &height, &channels, 4));
    if (!pixels) return fail(file.string() + " is not a readable PNG (" + stbi_failure_reason() + ")");
    // Files list rows from the top; GL textures start at the bottom, where v = 0 is.
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<unsigned char> flipped(row * static_cast<size_t>(height));
    // With height 3, output row 0 is taken from source row 2.
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels.get() + static_cast<size_t>(height - 1 - y) * row, row, flipped.data() + static_cast<size_t>(y) * row);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows are packed without padding. This is context state and stays at 1 after the upload.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    // Must follow the upload, as it derives the smaller levels from level 0; the mipmapped filter
    // below needs all of them.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glBindTexture(GL_TEXTURE_2D, 0);
    return texture;
}

}  // namespace Engine
