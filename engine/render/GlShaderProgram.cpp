/*
 * Turns two GLSL sources into one linked program and keeps its name only if both compile and link,
 * so a zero name stands for failure. Both shaders are compiled before either result is checked, so
 * one run logs the errors of both.
 */
#include "engine/render/GlShaderProgram.h"

#include <string>

#include "engine/core/Debug.h"

namespace Engine {

namespace {

GLuint Compile(const char* name, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint status = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
    if (!status) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Debug::LogError(std::string("[GlRenderer] the ") + name + " shader does not compile: " + log);
        glDeleteShader(shader);
        // Zero is never a valid shader name, so the constructor can test the result directly and
        // skip linking.
        return 0;
    }
    return shader;
}

}  // namespace

GlShaderProgram::GlShaderProgram(const char* name, const char* vertexSource, const char* fragmentSource) {
    const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (vs && fs) {
        _program = glCreateProgram();
        glAttachShader(_program, vs);
        glAttachShader(_program, fs);
        glLinkProgram(_program);
        GLint status = 0;
        glGetProgramiv(_program, GL_LINK_STATUS, &status);
        if (!status) {
            char log[1024] = {};
            glGetProgramInfoLog(_program, sizeof log, nullptr, log);
            Debug::LogError(std::string("[GlRenderer] the ") + name + " shader program does not link: " + log);
            glDeleteProgram(_program);
            _program = 0;
        }
    }
    // A linked program has its own executable and no longer needs these objects. While attached
    // they are only marked for deletion, and GL frees them along with the program.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
}

GlShaderProgram::~GlShaderProgram() {
    if (_program) glDeleteProgram(_program);
}

// GL_FALSE means no transposing, so index i of the matrix must run down the columns: 12 to 14 hold
// the translation.
void GlShaderProgram::SetMatrix(GLint location, const Matrix4x4& m) {
    float columns[16];
    for (int i = 0; i < 16; ++i) columns[i] = m[i];
    glUniformMatrix4fv(location, 1, GL_FALSE, columns);
}

}  // namespace Engine
