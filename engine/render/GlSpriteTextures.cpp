/*
 * Caches one GL texture per sprite under its instance ID, with a white pixel standing in for
 * sprites that have no area. Get replaces a texture whose sprite or version has changed, and Prune
 * drops the entries whose sprite reference has become null.
 */
#include "engine/render/GlSpriteTextures.h"

#include <cstdint>

namespace Engine {

GlSpriteTextures::GlSpriteTextures() {
    const uint8_t white[4] = {255, 255, 255, 255};
    _white = Create(1, 1, white);
}

GlSpriteTextures::~GlSpriteTextures() {
    for (auto& [id, entry] : _entries) glDeleteTextures(1, &entry.texture);
    glDeleteTextures(1, &_white);
}

GLuint GlSpriteTextures::Create(int width, int height, const void* rgba) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // The default minifying filter expects mipmaps; with level 0 alone the texture would be
    // incomplete and not sample properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

GLuint GlSpriteTextures::Get(const Sprite& sprite) {
    if (sprite.width() <= 0 || sprite.height() <= 0) return _white;
    Entry& entry = _entries[sprite.GetInstanceID()];
    // The pointer is compared as well as the ID, in case the ID now belongs to another sprite. A
    // new entry has texture 0 and goes on to the upload.
    if (entry.texture && entry.sprite.get() == &sprite && entry.version == sprite.version()) return entry.texture;
    if (entry.texture) glDeleteTextures(1, &entry.texture);
    entry.sprite = Ref<Sprite>(const_cast<Sprite*>(&sprite));
    entry.version = sprite.version();
    entry.texture = Create(sprite.width(), sprite.height(), sprite.pixels().data());
    return entry.texture;
}

void GlSpriteTextures::Prune() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.sprite) {
            ++it;
            continue;
        }
        glDeleteTextures(1, &it->second.texture);
        // erase returns the next entry, which is why the loop header has no increment.
        it = _entries.erase(it);
    }
}

}  // namespace Engine
