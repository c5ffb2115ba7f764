// GlShaderProgram: one linked GLSL program, deleted with the object. A program that does not
// compile or link is logged with the compiler's words and reads as not ok().
#pragma once

#include <epoxy/gl.h>

#include "engine/math/Matrix4x4.h"

namespace Engine {

class GlShaderProgram {
public:
    GlShaderProgram(const char* name, const char* vertexSource, const char* fragmentSource);
    ~GlShaderProgram();
    GlShaderProgram(const GlShaderProgram&) = delete;
    GlShaderProgram& operator=(const GlShaderProgram&) = delete;

    bool ok() const { return _program != 0; }
    GLuint id() const { return _program; }
    GLint Uniform(const char* name) const { return _program ? glGetUniformLocation(_program, name) : -1; }
    // Sets a mat4 uniform of the program in use.
    static void SetMatrix(GLint location, const Matrix4x4& m);

private:
    GLuint _program = 0;
};

}  // namespace Engine
