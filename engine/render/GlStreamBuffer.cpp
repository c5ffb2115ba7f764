/*
 * Records a vertex layout in a vertex array once, then lets its buffers be refilled and drawn any
 * number of times. Drawing relies on that recorded state, so it binds just the vertex array.
 */
#include "engine/render/GlStreamBuffer.h"

#include <cstdint>

#include "engine/render/RenderStats.h"

namespace Engine {

GlStreamBuffer::GlStreamBuffer(GLsizei stride, std::initializer_list<Attribute> attributes, bool indexed) {
    glGenVertexArrays(1, &_vao);
    glBindVertexArray(_vao);
    glGenBuffers(1, &_vertices);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    if (indexed) {
        glGenBuffers(1, &_indices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    }
    GLuint location = 0;
    // glVertexAttribPointer captures the buffer bound to GL_ARRAY_BUFFER at the call, so _vertices
    // has to be bound before this loop.
    for (const Attribute& a : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, a.components, a.type, a.normalized, stride, reinterpret_cast<const void*>(a.offset));
        ++location;
    }
    // Unbinding keeps later index buffer binds elsewhere from changing this vertex array.
    glBindVertexArray(0);
}

GlStreamBuffer::~GlStreamBuffer() {
    if (_indices) glDeleteBuffers(1, &_indices);
    if (_vertices) glDeleteBuffers(1, &_vertices);
    if (_vao) glDeleteVertexArrays(1, &_vao);
}

void GlStreamBuffer::SetVertices(const void* data, size_t bytes) {
    // This binding is not part of vertex array state, so no vertex array is needed here.
    // glBufferData replaces the whole contents, and draws already issued still see the old ones.
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_STREAM_DRAW);
}

void GlStreamBuffer::SetIndices(const void* data, size_t bytes) {
    glBindVertexArray(_vao);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_STREAM_DRAW);
}

void GlStreamBuffer::DrawTriangles(size_t first, size_t count, RenderStats& stats) const {
    Bind();
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
    ++stats.drawCalls;
    // Leftover vertices form no triangle: a count of 7 adds 2.
    stats.triangles += static_cast<int64_t>(count / 3);
}

}  // namespace Engine
