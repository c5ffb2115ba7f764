// GlStreamBuffer: a vertex array whose vertices (and indices, when it has them) are written anew
// for each frame or pass: the 2D layer's, the particles' and the developer overlay's geometry.
// The vertex layout is given once, one attribute per location counting from 0. Needs a current GL
// context for its whole life.
//
//   GlStreamBuffer stream(sizeof(V), {{3, offsetof(V, x)}, {4, offsetof(V, r)}});
//   stream.SetVertices(vertices.data(), vertices.size() * sizeof(V));
//   stream.DrawTriangles(first, count, stats);
#pragma once

#include <epoxy/gl.h>

#include <cstddef>
#include <initializer_list>

namespace Engine {

struct RenderStats;

class GlStreamBuffer {
public:
    struct Attribute {
        GLint components = 0;
        size_t offset = 0;
        GLenum type = GL_FLOAT;
        GLboolean normalized = GL_FALSE;
    };

    GlStreamBuffer(GLsizei stride, std::initializer_list<Attribute> attributes, bool indexed = false);
    ~GlStreamBuffer();
    GlStreamBuffer(const GlStreamBuffer&) = delete;
    GlStreamBuffer& operator=(const GlStreamBuffer&) = delete;

    void SetVertices(const void* data, size_t bytes);
    // Only for an indexed buffer; leaves its vertex array bound (the index buffer belongs to it).
    void SetIndices(const void* data, size_t bytes);
    void Bind() const { glBindVertexArray(_vao); }
    // Vertices first .. first + count - 1 as a triangle list, counted as one draw call with its
    // triangles; leaves the vertex array bound.
    void DrawTriangles(size_t first, size_t count, RenderStats& stats) const;

private:
    GLuint _vao = 0, _vertices = 0, _indices = 0;
};

}  // namespace Engine
