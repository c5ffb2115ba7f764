#include "engine/render/GlRenderer.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"

namespace Engine {

namespace {

constexpr int kInstanceFloats = 20;

constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec4 vColor;
void main() {
    gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0));
    vNormal = transpose(inverse(mat3(aModel))) * aNormal;
    vColor = aColor;
}
)";

constexpr const char* kFragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
    float lambert = max(dot(normalize(vNormal), uLightDirection), 0.0);
    fragColor = vec4(vColor.rgb * (uAmbient + uLightColor * lambert), vColor.a);
}
)";

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint status = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
    if (!status) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Debug::LogError(std::string("[GlRenderer] shader does not compile: ") + log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

void ToFloats(const Matrix4x4& m, float* out) {
    for (int i = 0; i < 16; ++i) out[i] = m[i];
}

}  // namespace

GlRenderer::GlRenderer() {
    const GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (vs && fs) {
        _program = glCreateProgram();
        glAttachShader(_program, vs);
        glAttachShader(_program, fs);
        glLinkProgram(_program);
        GLint status = 0;
        glGetProgramiv(_program, GL_LINK_STATUS, &status);
        if (!status) {
            Debug::LogError("[GlRenderer] shader program does not link");
            glDeleteProgram(_program);
            _program = 0;
        }
    }
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    if (!_program) return;
    _viewProjection = glGetUniformLocation(_program, "uViewProjection");
    _lightDirection = glGetUniformLocation(_program, "uLightDirection");
    _lightColor = glGetUniformLocation(_program, "uLightColor");
    _ambient = glGetUniformLocation(_program, "uAmbient");
    glGenBuffers(1, &_instanceBuffer);
}

GlRenderer::~GlRenderer() {
    for (auto& [id, mesh] : _meshes) {
        glDeleteVertexArrays(1, &mesh.vao);
        glDeleteBuffers(1, &mesh.vertices);
        glDeleteBuffers(1, &mesh.indices);
    }
    if (_instanceBuffer) glDeleteBuffers(1, &_instanceBuffer);
    if (_program) glDeleteProgram(_program);
}

void GlRenderer::SetDrawableSize(int width, int height) {
    _drawableWidth = std::max(1, width);
    _drawableHeight = std::max(1, height);
}

const GlRenderer::GpuMesh& GlRenderer::Upload(const Mesh& mesh) {
    auto it = _meshes.find(mesh.id);
    if (it != _meshes.end()) return it->second;
    GpuMesh gpu;
    std::vector<float> interleaved;
    interleaved.reserve(mesh.vertices.size() * 6);
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vector3 p = mesh.vertices[i], n = mesh.normals[i];
        interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
    }
    glGenVertexArrays(1, &gpu.vao);
    glBindVertexArray(gpu.vao);
    glGenBuffers(1, &gpu.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<const void*>(3 * sizeof(float)));
    glGenBuffers(1, &gpu.indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.triangles.size() * sizeof(uint32_t)),
                 mesh.triangles.data(), GL_STATIC_DRAW);
    gpu.indexCount = static_cast<GLsizei>(mesh.triangles.size());
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    const GLsizei stride = kInstanceFloats * sizeof(float);
    for (GLuint column = 0; column < 5; ++column) {
        glEnableVertexAttribArray(2 + column);
        glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(column * 4 * sizeof(float)));
        glVertexAttribDivisor(2 + column, 1);
    }
    glBindVertexArray(0);
    return _meshes.emplace(mesh.id, gpu).first->second;
}

void GlRenderer::BeginFrame(RenderModule& module) { CollectBatches(module); }

void GlRenderer::CollectBatches(RenderModule& module) {
    for (Batch& batch : _batches) {
        batch.instances.clear();
        batch.layers.clear();
    }
    module.ForEachRenderer([this, &module](MeshRenderer& renderer) {
        const MeshFilter* filter = renderer.GetComponent<MeshFilter>();
        if (!filter) return;
        const Mesh& mesh = module.Primitive(filter->primitive());
        const Material* material = renderer.sharedMaterial();
        auto [it, added] = _batchIndex.try_emplace({mesh.id, material}, _batches.size());
        if (added) _batches.emplace_back();
        Batch& batch = _batches[it->second];
        batch.mesh = &mesh;
        batch.material = material;
        batch.blended = material && material->alphaBlend();
        const Color color = material ? material->color() : Color::white();
        float instance[kInstanceFloats];
        ToFloats(renderer.transform().localToWorldMatrix(), instance);
        instance[16] = color.r;
        instance[17] = color.g;
        instance[18] = color.b;
        instance[19] = color.a;
        batch.instances.insert(batch.instances.end(), instance, instance + kInstanceFloats);
        batch.layers.push_back(renderer.gameObject().layer());
    });
}

void GlRenderer::DrawBatch(const Batch& batch, int cullingMask, RenderModule& module) {
    const float* data = batch.instances.data();
    size_t count = batch.layers.size();
    if (count == 0) return;
    if (std::any_of(batch.layers.begin(), batch.layers.end(), [cullingMask](int layer) { return !(cullingMask & (1 << layer)); })) {
        _scratch.clear();
        for (size_t i = 0; i < batch.layers.size(); ++i)
            if (cullingMask & (1 << batch.layers[i]))
                _scratch.insert(_scratch.end(), data + i * kInstanceFloats, data + (i + 1) * kInstanceFloats);
        data = _scratch.data();
        count = _scratch.size() / kInstanceFloats;
        if (count == 0) return;
    }
    const GpuMesh& gpu = Upload(*batch.mesh);
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * kInstanceFloats * sizeof(float)), data, GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
    RenderStats& stats = module.MutableStats();
    ++stats.drawCalls;
    stats.triangles += static_cast<int64_t>(batch.mesh->triangleCount()) * static_cast<int64_t>(count);
}

void GlRenderer::DrawCamera(Camera& camera, RenderModule& module) {
    if (!_program) return;
    const Rect r = camera.pixelRect();
    const auto x = static_cast<GLint>(r.x), y = static_cast<GLint>(r.y);
    const auto w = static_cast<GLsizei>(r.width), h = static_cast<GLsizei>(r.height);
    if (w <= 0 || h <= 0) return;
    glViewport(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    glDepthMask(GL_TRUE);
    switch (camera.clearFlags()) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor: {
            const Color c = camera.backgroundColor();
            glClearColor(c.r, c.g, c.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);

    glUseProgram(_program);
    float viewProjection[16];
    ToFloats(camera.projectionMatrix() * camera.worldToCameraMatrix(), viewProjection);
    glUniformMatrix4fv(_viewProjection, 1, GL_FALSE, viewProjection);
    Vector3 toLight = Vector3::up();
    Color lightColor = Color::black();
    if (const Light* light = module.mainLight()) {
        toLight = -light->transform().forward();
        const Color c = light->color();
        lightColor = Color(c.r * light->intensity(), c.g * light->intensity(), c.b * light->intensity(), 1.0f);
    }
    glUniform3f(_lightDirection, toLight.x, toLight.y, toLight.z);
    glUniform3f(_lightColor, lightColor.r, lightColor.g, lightColor.b);
    const Color ambient = module.ambientLight();
    glUniform3f(_ambient, ambient.r, ambient.g, ambient.b);

    const int mask = camera.cullingMask();
    glDisable(GL_BLEND);
    for (const Batch& batch : _batches)
        if (!batch.blended) DrawBatch(batch, mask, module);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const Batch& batch : _batches)
        if (batch.blended) DrawBatch(batch, mask, module);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

void GlRenderer::EndFrame(RenderModule& module) {
    if (!module.keepLastFrame()) return;
    RgbImage& image = module.MutableLastFrame();
    image.width = _drawableWidth;
    image.height = _drawableHeight;
    const size_t row = static_cast<size_t>(_drawableWidth) * 3;
    std::vector<uint8_t> flipped(row * static_cast<size_t>(_drawableHeight));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, _drawableWidth, _drawableHeight, GL_RGB, GL_UNSIGNED_BYTE, flipped.data());
    image.pixels.resize(flipped.size());
    for (int y = 0; y < _drawableHeight; ++y)
        std::copy_n(flipped.data() + static_cast<size_t>(_drawableHeight - 1 - y) * row, row,
                    image.pixels.data() + static_cast<size_t>(y) * row);
}

}  // namespace Engine
