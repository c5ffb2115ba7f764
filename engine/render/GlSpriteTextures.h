// GlSpriteTextures: the GL textures of the sprites the 2D layer and the particles draw. A sprite
// is uploaded the first time it is asked for and again whenever its pixels change
// (Sprite::version); textures of destroyed sprites are released by Prune. Rows go up as the
// sprite lists them (top row first), so v = 0 is the sprite's top edge. Also keeps a 1×1 white
// texture for drawing without a sprite. Needs a current GL context for its whole life.
#pragma once

#include <epoxy/gl.h>

#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

namespace Engine {

class GlSpriteTextures {
public:
    GlSpriteTextures();
    ~GlSpriteTextures();
    GlSpriteTextures(const GlSpriteTextures&) = delete;
    GlSpriteTextures& operator=(const GlSpriteTextures&) = delete;

    // The sprite's texture, linear filtered and clamped at the edges.
    GLuint Get(const Sprite& sprite);
    GLuint white() const { return _white; }
    // Binds the sprite's texture, or the white one for none, to the active texture unit.
    void Bind(const Sprite* sprite) { glBindTexture(GL_TEXTURE_2D, sprite ? Get(*sprite) : _white); }
    // Releases the textures of sprites that no longer exist.
    void Prune();

private:
    struct Entry {
        Ref<Sprite> sprite;
        GLuint texture = 0;
        int version = -1;
    };

    static GLuint Create(int width, int height, const void* rgba);

    std::unordered_map<int, Entry> _entries;
    GLuint _white = 0;
};

}  // namespace Engine
