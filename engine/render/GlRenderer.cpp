/*
 * Draws the frame's meshes with lighting, one shadow map and screen-space outlines, then lets the
 * particle and UI renderers add their part. BeginFrame flattens the scene into items, material
 * slots and per-instance floats, which the cameras of that frame share. DrawCamera then culls
 * those items into draw queues, and DrawInstances turns each run of a queue into one instanced
 * draw. The calls must come as BeginFrame, DrawCamera for each camera, EndFrame, because items
 * hold plain pointers to meshes and materials collected at the start. GL state carries over from
 * one pass to the next, so the order of the passes matters.
 */
#include "engine/render/GlRenderer.h"

#include <algorithm>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/RenderModule.h"
#include "engine/render/ShadowProjection.h"

namespace Engine {

namespace {

// Six vec4 attributes per instance: floats 0 to 15 are the model matrix, 16 to 19 the outline
// colour, 20 the outline width, and 21 to 23 stay zero as padding.
constexpr int kInstanceFloats = 24;
constexpr int kVertexFloats = 11;  // position, normal, uv, smoothed normal
// A mat4 attribute takes four locations in a row, here 4 to 7, so the colour can start no earlier
// than 8. The numbers must match the layout qualifiers in the shaders.
constexpr GLuint kModelLocation = 4, kColorLocation = 8, kParamsLocation = 9;
constexpr GLint kTextureUnit = 0, kShadowUnit = 1;

// The inverse transpose of the model's 3x3 part up to a positive factor: cheap enough per vertex.
constexpr const char* kNormalMatrix = R"(
mat3 NormalMatrix(mat4 model) {
    vec3 a = model[0].xyz, b = model[1].xyz, c = model[2].xyz;
    mat3 cofactor = mat3(cross(b, c), cross(c, a), cross(a, b));
    return dot(a, cross(b, c)) < 0.0 ? -cofactor : cofactor;
}
)";

// Every instanced vertex shader starts with the mesh's position, the instance's model matrix, the
// view-projection and NormalMatrix.
std::string InstancedVertexShader(const char* declarations, const char* main) {
    return std::string(R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProjection;
)") + declarations + kNormalMatrix + main;
}

const std::string kLitVertex = InstancedVertexShader(R"(layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform vec2 uTextureScale;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
)", R"(
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = NormalMatrix(aModel) * aNormal;
    vUv = aUv * uTextureScale;
    gl_Position = uViewProjection * world;
}
)");

// Ambient light is added outside the shadow term, so full shadow still shows it. Faces turned away
// from the light skip the shadow lookup, since their lambert is 0 anyway. With strength 0.8 and a
// third of the filter blocked, the light is scaled by 1 - 0.8 / 3, about 0.73. With a shadow
// distance of 50, fading starts at 45 and is half done at 47.5.
constexpr const char* kLitFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uShadows;
uniform sampler2DShadow uShadowMap;
uniform mat4 uShadowMatrix;
uniform float uShadowStrength;
uniform float uShadowDistance;
uniform float uShadowTexel;
uniform vec3 uCameraPosition;
out vec4 fragColor;

// 1 where the light reaches the fragment, down to 1 - strength in full shadow.
float Lit(vec3 normal, float lambert) {
    if (uShadows == 0) return 1.0;
    float distance = length(vWorld - uCameraPosition);
    // Shadows fade out over the last tenth of the shadow distance instead of ending on a line.
    float fade = clamp((uShadowDistance - distance) / (0.1 * uShadowDistance), 0.0, 1.0);
    if (fade <= 0.0) return 1.0;
    // Looked up a little off the surface, more where the light grazes it, so that surfaces do not
    // shadow themselves.
    vec3 p = vWorld + normal * uShadowTexel * (1.0 + 2.0 * (1.0 - lambert));
    vec3 c = (uShadowMatrix * vec4(p, 1.0)).xyz * 0.5 + 0.5;
    if (c.x < 0.0 || c.x > 1.0 || c.y < 0.0 || c.y > 1.0 || c.z > 1.0) return 1.0;
    vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
    float sum = 0.0;
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x) sum += texture(uShadowMap, vec3(c.xy + vec2(x, y) * texel, c.z - 0.0002));
    float lit = sum / 9.0;
    return 1.0 - uShadowStrength * (1.0 - lit) * fade;
}

void main() {
    vec4 albedo = texture(uTexture, vUv) * uColor;
    vec3 n = normalize(vNormal);
    float lambert = max(dot(n, uLightDirection), 0.0);
    float lit = lambert > 0.0 ? Lit(n, lambert) : 1.0;
    fragColor = vec4(albedo.rgb * (uAmbient + uLightColor * lambert * lit), albedo.a);
}
)";

// Position only, and the fragment stage writes no colour. This pair fills the shadow map and also
// marks the outlined shapes in the stencil buffer.
const std::string kDepthVertex = InstancedVertexShader("", R"(
void main() { gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0)); }
)");

constexpr const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

// The offset is multiplied by clip.w to cancel the later perspective division, so the rim is
// equally wide near and far. In a viewport 800 pixels wide, a width of 4 moves the vertex by 4 * 2
// / 800 = 0.01 in normalized coordinates, which is 4 pixels. A normal with no direction on screen
// leaves its vertex where it is, as normalizing a zero vector has no defined result.
const std::string kOutlineVertex = InstancedVertexShader(R"(layout(location = 3) in vec3 aSmoothNormal;
layout(location = 8) in vec4 aColor;
layout(location = 9) in vec4 aParams;
uniform vec2 uViewport;
out vec4 vColor;
)", R"(
void main() {
    vec4 clip = uViewProjection * (aModel * vec4(aPosition, 1.0));
    vec4 clipNormal = uViewProjection * vec4(NormalMatrix(aModel) * aSmoothNormal, 0.0);
    // Where the normal points on screen, in pixels; the vertex moves that way by the rim's width.
    vec2 pixels = (clipNormal.xy * clip.w - clip.xy * clipNormal.w) * uViewport;
    if (dot(pixels, pixels) > 1e-12) clip.xy += normalize(pixels) * aParams.x * 2.0 / uViewport * clip.w;
    gl_Position = clip;
    vColor = aColor;
}
)");

constexpr const char* kOutlineFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// The shader reads these 16 floats as four columns, so the matrix's flat index has to run column
// by column.
void ToFloats(const Matrix4x4& m, float* out) {
    for (int i = 0; i < 16; ++i) out[i] = m[i];
}

// Per vertex, the average normal of every vertex at the same place: a hull pushed out along these
// stays closed where hard edges split the mesh's own normals.
std::vector<Vector3> SmoothedNormals(const Mesh& mesh) {
    // A position rounded to whole steps, so that tiny float differences between copies of a corner
    // still meet in one map entry.
    struct Key {
        int32_t x, y, z;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return (static_cast<size_t>(k.x) * 73856093u) ^ (static_cast<size_t>(k.y) * 19349663u) ^ (static_cast<size_t>(k.z) * 83492791u);
        }
    };
    auto keyOf = [](Vector3 p) {
        // Steps of 0.0001 units: 0.12341 and 0.12344 both become 1234. An int32 holds such steps
        // up to about 214,000 units from the origin, which bounds the meshes this works for.
        return Key{static_cast<int32_t>(std::lround(p.x * 1e4f)), static_cast<int32_t>(std::lround(p.y * 1e4f)),
                   static_cast<int32_t>(std::lround(p.z * 1e4f))};
    };
    std::unordered_map<Key, Vector3, KeyHash> sums;
    // Reads one normal per vertex, so the mesh must have at least as many normals as vertices.
    for (size_t i = 0; i < mesh.vertices.size(); ++i) sums[keyOf(mesh.vertices[i])] += mesh.normals[i];
    std::vector<Vector3> smoothed(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vector3 sum = sums[keyOf(mesh.vertices[i])];
        // At a cube corner the three face normals add up to (1, 1, 1), giving about 0.58 on each
        // axis. Where normals cancel out, as on the two sides of a flat sheet, the sum has no
        // direction and the vertex keeps its own normal.
        smoothed[i] = sum.sqrMagnitude() > 1e-12f ? sum.normalized() : mesh.normals[i];
    }
    return smoothed;
}

}  // namespace

GlRenderer::GlRenderer() {
    _lit = std::make_unique<GlShaderProgram>("lit", kLitVertex.c_str(), kLitFragment);
    _depth = std::make_unique<GlShaderProgram>("depth", kDepthVertex.c_str(), kDepthFragment);
    _outline = std::make_unique<GlShaderProgram>("outline", kOutlineVertex.c_str(), kOutlineFragment);
    _textures = std::make_unique<GlMaterialTextures>();
    _ui = std::make_unique<GlUiRenderer>();
    _particles = std::make_unique<GlParticleRenderer>();
    // Upload wires this buffer into the vertex array of each mesh, so its name has to exist before
    // the first mesh is drawn.
    glGenBuffers(1, &_instanceBuffer);

    glGenTextures(1, &_shadowTexture);
    glBindTexture(GL_TEXTURE_2D, _shadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT32F, kShadowMapSize, kShadowMapSize, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    // Linear filtering of a depth comparison: each lookup is already a 2 x 2 PCF.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A sampler2DShadow needs the comparison mode: the lookup then returns how much of the sampled
    // area is at or beyond the given depth instead of the depth itself.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &_shadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowTexture, 0);
    // The framebuffer has no colour attachment, so drawing and reading colour are switched off
    // before completeness is checked.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const bool shadowMapOk = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!shadowMapOk) Debug::LogError("[GlRenderer] the shadow map's framebuffer is not complete");

    _ok = _lit->ok() && _depth->ok() && _outline->ok() && shadowMapOk;
    // After a failure the object stays usable but DrawCamera does nothing.
    if (!_ok) return;
    // Sampler units are part of the program's state and never change here, so setting them once is
    // enough. glUniform writes to the program in use, hence the glUseProgram before it.
    glUseProgram(_lit->id());
    glUniform1i(_lit->Uniform("uTexture"), kTextureUnit);
    glUniform1i(_lit->Uniform("uShadowMap"), kShadowUnit);
    glUseProgram(0);
}

// Deletes the names this class made itself. The shader programs, textures and sub-renderers are
// destroyed with the members after this body, so the GL context must stay current until then.
GlRenderer::~GlRenderer() {
    for (auto& [id, mesh] : _meshes) {
        glDeleteVertexArrays(1, &mesh.vao);
        glDeleteBuffers(1, &mesh.vertices);
        glDeleteBuffers(1, &mesh.indices);
    }
    glDeleteFramebuffers(1, &_shadowFramebuffer);
    glDeleteTextures(1, &_shadowTexture);
    glDeleteBuffers(1, &_instanceBuffer);
}

void GlRenderer::SetDrawableSize(int width, int height) {
    // A minimized window may report 0; at least one pixel keeps the overlay and the frame readback
    // from working with an empty size.
    _drawableWidth = std::max(1, width);
    _drawableHeight = std::max(1, height);
}

// Uploads a mesh the first time its id is drawn and returns the stored buffers afterwards. Vertex
// data changed under the same id is therefore not picked up. It leaves no vertex array bound after
// an upload, so callers bind the one they need after calling it.
const GlRenderer::GpuMesh& GlRenderer::Upload(const Mesh& mesh) {
    auto it = _meshes.find(mesh.id);
    if (it != _meshes.end()) return it->second;
    GpuMesh gpu;
    const std::vector<Vector3> smoothed = SmoothedNormals(mesh);
    std::vector<float> interleaved;
    interleaved.reserve(mesh.vertices.size() * kVertexFloats);
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vector3 p = mesh.vertices[i], n = mesh.normals[i], s = smoothed[i];
        // Texture coordinates may be missing or too few; the remaining vertices get zero.
        const Vector2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vector2::zero();
        interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, s.x, s.y, s.z});
    }
    glGenVertexArrays(1, &gpu.vao);
    glBindVertexArray(gpu.vao);
    glGenBuffers(1, &gpu.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(), GL_STATIC_DRAW);
    const GLsizei vertexStride = kVertexFloats * sizeof(float);
    const GLint sizes[] = {3, 3, 2, 3};
    size_t offset = 0;
    // The offsets in floats come out as 0, 3, 6 and 8, matching the order in which the vertices
    // were interleaved above.
    for (GLuint location = 0; location < 4; ++location) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, sizes[location], GL_FLOAT, GL_FALSE, vertexStride, reinterpret_cast<const void*>(offset * sizeof(float)));
        offset += static_cast<size_t>(sizes[location]);
    }
    glGenBuffers(1, &gpu.indices);
    // The vertex array remembers its index buffer, so this binding must happen while it is bound
    // and must not be undone before it is unbound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.triangles.size() * sizeof(uint32_t)),
                 mesh.triangles.data(), GL_STATIC_DRAW);
    // The attribute pointers below take the buffer bound here. All meshes share this one;
    // refilling it later keeps its name, so the pointers stay valid.
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    const GLsizei stride = kInstanceFloats * sizeof(float);
    for (GLuint column = 0; column < 6; ++column) {
        const GLuint location = kModelLocation + column;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(column * 4 * sizeof(float)));
        // A divisor of 1 moves these attributes on once per instance instead of once per vertex.
        glVertexAttribDivisor(location, 1);
    }
    glBindVertexArray(0);
    return _meshes.emplace(mesh.id, gpu).first->second;
}

void GlRenderer::BeginFrame(RenderModule& module) {
    CollectItems(module);
    _ui->BeginFrame();
}

// Rebuilds the frame's lists. Item i and the 24 floats starting at i * 24 in _instances belong
// together, which is why a renderer is skipped before either list has grown. Outlines are gathered
// first because the renderers look up their style as they are added.
void GlRenderer::CollectItems(RenderModule& module) {
    _items.clear();
    _instances.clear();
    _slots.clear();
    _outlineStyles.clear();
    _outlineData.clear();
    module.ForEachOutline([this](Outline& outline) {
        _outlineScratch.clear();
        outline.gameObject().GetComponentsInChildren(_outlineScratch);
        const Color c = outline.color();
        for (const MeshRenderer* renderer : _outlineScratch) {
            // Stores where the style's five floats begin. A renderer below two outlines keeps the
            // one visited last, since the later offset replaces the earlier.
            _outlineStyles[renderer] = _outlineData.size();
            _outlineData.insert(_outlineData.end(), {c.r, c.g, c.b, c.a, std::max(0.0f, outline.width())});
        }
    });
    module.ForEachRenderer([this, &module](MeshRenderer& renderer) {
        const MeshFilter* filter = renderer.GetComponent<MeshFilter>();
        if (!filter) return;
        const Mesh& mesh = module.MeshOf(*filter);
        if (mesh.triangles.empty()) return;
        const Matrix4x4& model = renderer.transform().localToWorldMatrix();
        Item item;
        item.mesh = &mesh;
        item.bounds = Frustum::Transformed(mesh.bounds, model);
        item.layer = renderer.gameObject().layer();
        const auto column = [&model](int c) { return static_cast<Vector3>(model.GetColumn(c)); };
        // The triple product is the determinant of the model's 3x3 part. A scale of (-1, 1, 1)
        // makes it negative: triangles then wind the other way round and DrawInstances has to swap
        // the front face.
        item.mirrored = Vector3::Dot(Vector3::Cross(column(0), column(1)), column(2)) < 0;
        item.firstSlot = static_cast<uint32_t>(_slots.size());
        const std::vector<Ref<Material>>& materials = renderer.sharedMaterials();
        const int submeshes = mesh.subMeshCount();
        // Without materials every submesh draws plain white; otherwise slot i draws submesh i and a
        // submesh without a slot is not drawn.
        const int drawn = materials.empty() ? submeshes : std::min(submeshes, static_cast<int>(materials.size()));
        for (int i = 0; i < drawn; ++i) {
            const Material* material = materials.empty() ? nullptr : materials[static_cast<size_t>(i)].get();
            _slots.push_back(material);
            // One slot that is not blended makes the whole mesh cast a shadow, as the shadow pass
            // draws meshes whole without looking at slots.
            if (!material || !material->alphaBlend()) item.castsShadow = true;
        }
        item.slotCount = static_cast<uint32_t>(drawn);
        float instance[kInstanceFloats] = {};
        ToFloats(model, instance);
        if (!_outlineStyles.empty())
            if (auto it = _outlineStyles.find(&renderer); it != _outlineStyles.end()) {
                std::copy_n(_outlineData.data() + it->second, 5, instance + 16);
                // A rim of zero width or zero alpha would be invisible, so it costs no outline
                // pass.
                item.outlined = instance[20] > 0 && instance[19] > 0;
            }
        _instances.insert(_instances.end(), instance, instance + kInstanceFloats);
        _items.push_back(item);
    });
}

// The shadow map comes first because it switches framebuffer and viewport, which ClearTarget then
// sets for the camera. Opaque surfaces lay down the depth that rims, blended surfaces and
// particles are tested against. The state reset at the end keeps this camera's scissor rectangle
// from clipping what is drawn next.
void GlRenderer::DrawCamera(Camera& camera, RenderModule& module) {
    if (!_ok) return;
    View view = PrepareView(camera);
    RenderShadowMap(view, camera, module);
    if (!ClearTarget(camera)) return;
    QueueSurfaces(view);
    DrawSurfaces(view, false, module);
    DrawOutlines(view, module);
    DrawSurfaces(view, true, module);
    _particles->Draw(camera, module);
    _ui->DrawWorld(camera, module);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

GlRenderer::View GlRenderer::PrepareView(const Camera& camera) {
    View view;
    view.viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    view.position = camera.transform().position();
    view.forward = camera.transform().forward();
    view.cullingMask = camera.cullingMask();
    const Rect r = camera.pixelRect();
    // The outline shader divides by the viewport size, so it must not be zero.
    view.width = std::max(1, static_cast<int>(r.width));
    view.height = std::max(1, static_cast<int>(r.height));
    return view;
}

void GlRenderer::RenderShadowMap(View& view, const Camera& camera, RenderModule& module) {
    // Each early return below leaves shadows off, and the lit shader then treats the fragment as
    // fully lit without reading the map.
    view.shadows = false;
    const Light* light = module.mainLight();
    if (!light || light->shadowStrength() <= 0 || module.shadowDistance() <= 0) return;
    ShadowProjection::Lens lens;
    lens.cameraToWorld = camera.cameraToWorldMatrix();
    lens.orthographic = camera.orthographic();
    lens.fieldOfView = camera.fieldOfView();
    lens.orthographicSize = camera.orthographicSize();
    lens.aspect = camera.aspect();
    lens.nearClip = camera.nearClipPlane();
    lens.farClip = camera.farClipPlane();
    const ShadowProjection projection = ShadowProjection::Fit(lens, light->transform().rotation(), module.shadowDistance(), kShadowMapSize);
    const Frustum frustum(projection.viewProjection);
    _shadowCasters.Clear();
    for (size_t i = 0; i < _items.size(); ++i) {
        const Item& item = _items[i];
        // Casters are tested against the light's volume, not the camera's view: something outside
        // the picture can still throw a shadow into it. The camera's layer mask does apply, so
        // hidden layers cast nothing.
        if (!item.castsShadow || !(view.cullingMask & (1 << item.layer)) || !frustum.Intersects(item.bounds)) continue;
        // The key leaves out material and submesh, so casters of one mesh can share a draw
        // whatever they look like. Mirrored ones stay apart because their front face differs.
        _shadowCasters.Add({0, false, item.mesh->id, -1, nullptr, item.mirrored}, 0, static_cast<uint32_t>(i));
    }
    _shadowCasters.Build();
    if (_shadowCasters.empty()) return;

    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Casters between the light and the map's near plane still land on it, flattened.
    glEnable(GL_DEPTH_CLAMP);
    // Back faces only: the lit front faces lie in front of what they cast, so they never shadow
    // themselves.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_FRONT);
    glUseProgram(_depth->id());
    GlShaderProgram::SetMatrix(_depth->Uniform("uViewProjection"), projection.viewProjection);
    for (const DrawQueue::Run& run : _shadowCasters.runs()) DrawInstances(_shadowCasters, run, module);
    // Depth clamping would also stop the camera's near plane from cutting geometry, so it must not
    // reach the surface passes.
    glDisable(GL_DEPTH_CLAMP);
    glCullFace(GL_BACK);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    // Set only once the map is drawn, together with the matrix and texel size that fit its
    // contents.
    view.shadows = true;
    view.shadowMatrix = projection.viewProjection;
    view.shadowTexel = projection.texelSize;
}

bool GlRenderer::ClearTarget(const Camera& camera) {
    const Rect r = camera.pixelRect();
    const auto x = static_cast<GLint>(r.x), y = static_cast<GLint>(r.y);
    const auto w = static_cast<GLsizei>(r.width), h = static_cast<GLsizei>(r.height);
    if (w <= 0 || h <= 0) return false;
    glViewport(x, y, w, h);
    // glClear ignores the viewport but obeys the scissor rectangle, so this keeps a camera from
    // wiping the picture of another beside it.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    // glClear also obeys the write masks. A mask left off by an earlier pass would leave old
    // depth, stencil or colour in place.
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    switch (camera.clearFlags()) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor: {
            const Color c = camera.backgroundColor();
            glClearColor(c.r, c.g, c.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            break;
        }
        // Keeps the colours, so this camera draws over the picture already there, while its
        // objects are not hidden by earlier depth.
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    return true;
}

void GlRenderer::QueueSurfaces(const View& view) {
    const Frustum frustum(view.viewProjection);
    _surfaces.Clear();
    _outlined.Clear();
    for (size_t i = 0; i < _items.size(); ++i) {
        const Item& item = _items[i];
        if (!(view.cullingMask & (1 << item.layer)) || !frustum.Intersects(item.bounds)) continue;
        // Distance along the view direction to the centre of the bounds, not to the nearest point.
        // A camera at z = 2 looking along +z gives an object centred at z = 12 a depth of 10.
        // Submeshes of one item share this value.
        const float depth = Vector3::Dot(item.bounds.center - view.position, view.forward);
        const auto instance = static_cast<uint32_t>(i);
        for (uint32_t s = 0; s < item.slotCount; ++s) {
            const Material* material = _slots[item.firstSlot + s];
            const bool blended = material && material->alphaBlend();
            const int queue = material ? material->renderQueue() : Material::kOpaqueQueue;
            _surfaces.Add({queue, blended, item.mesh->id, static_cast<int>(s), material, item.mirrored}, depth, instance);
        }
        // Outlines take the mesh as a whole, once per item, so no rim appears between its
        // submeshes.
        if (item.outlined) _outlined.Add({0, false, item.mesh->id, -1, nullptr, item.mirrored}, 0, instance);
    }
    _surfaces.Build();
    _outlined.Build();
}

// Expects the lit program to be in use, since the uniform calls write to the current one.
void GlRenderer::SetLighting(const View& view, RenderModule& module) {
    const GlShaderProgram& p = *_lit;
    GlShaderProgram::SetMatrix(p.Uniform("uViewProjection"), view.viewProjection);
    // Without a main light its colour is black, so the direction has no effect and only ambient
    // light remains.
    Vector3 toLight = Vector3::up();
    Color lightColor = Color::black();
    float shadowStrength = 0;
    if (const Light* light = module.mainLight()) {
        // The light's forward is the way its rays travel; the shader's dot product needs the
        // direction back towards the light.
        toLight = -light->transform().forward();
        const Color c = light->color();
        lightColor = Color(c.r * light->intensity(), c.g * light->intensity(), c.b * light->intensity(), 1.0f);
        shadowStrength = std::clamp(light->shadowStrength(), 0.0f, 1.0f);
    }
    glUniform3f(p.Uniform("uLightDirection"), toLight.x, toLight.y, toLight.z);
    glUniform3f(p.Uniform("uLightColor"), lightColor.r, lightColor.g, lightColor.b);
    const Color ambient = module.ambientLight();
    glUniform3f(p.Uniform("uAmbient"), ambient.r, ambient.g, ambient.b);
    glUniform1i(p.Uniform("uShadows"), view.shadows ? 1 : 0);
    GlShaderProgram::SetMatrix(p.Uniform("uShadowMatrix"), view.shadowMatrix);
    glUniform1f(p.Uniform("uShadowStrength"), shadowStrength);
    glUniform1f(p.Uniform("uShadowDistance"), module.shadowDistance());
    glUniform1f(p.Uniform("uShadowTexel"), view.shadowTexel);
    glUniform3f(p.Uniform("uCameraPosition"), view.position.x, view.position.y, view.position.z);
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, _shadowTexture);
    // SetMaterial binds its texture without choosing a unit, so the material unit must be the
    // active one again; otherwise it would replace the shadow map.
    glActiveTexture(GL_TEXTURE0 + kTextureUnit);
}

// A null material is a valid case: plain white, untiled and writing depth. The depth mask set here
// stays until the next material, which is why DrawSurfaces turns it back on after its loop.
void GlRenderer::SetMaterial(const Material* material) {
    const GlShaderProgram& p = *_lit;
    const Color c = material ? material->color() : Color::white();
    glUniform4f(p.Uniform("uColor"), c.r, c.g, c.b, c.a);
    const Vector2 scale = material ? material->textureScale() : Vector2::one();
    glUniform2f(p.Uniform("uTextureScale"), scale.x, scale.y);
    GLuint texture = _textures->white();
    if (material && !material->texture().empty()) {
        Runtime* runtime = Runtime::TryCurrent();
        texture = _textures->Get(material->texture(), runtime ? runtime->Assets().contentDir() : std::filesystem::path());
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    glDepthMask(!material || material->zWrite() ? GL_TRUE : GL_FALSE);
}

void GlRenderer::DrawSurfaces(const View& view, bool blended, RenderModule& module) {
    glUseProgram(_lit->id());
    SetLighting(view, module);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    if (blended) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    // The first run needs its own flag: its material may be null, which equals the initial value
    // of current, and SetMaterial would be skipped.
    bool first = true;
    const Material* current = nullptr;
    for (const DrawQueue::Run& run : _surfaces.runs()) {
        if (run.key.blended != blended) continue;
        if (first || run.key.material != current) SetMaterial(run.key.material);
        first = false;
        current = run.key.material;
        DrawInstances(_surfaces, run, module);
    }
    glDepthMask(GL_TRUE);
}

void GlRenderer::DrawOutlines(const View& view, RenderModule& module) {
    if (_outlined.empty()) return;
    // The outlined shapes into the stencil buffer, seen or hidden: no rim is drawn over them.
    glEnable(GL_STENCIL_TEST);
    // Clearing obeys the stencil mask, so it is opened first. The scissor rectangle keeps the
    // clear within this camera's area.
    glStencilMask(0xFF);
    glClear(GL_STENCIL_BUFFER_BIT);
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
    // With the depth test off, fragments count as passing, so hidden parts are marked with 1 as
    // well and no rim shows through inside a shape.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glUseProgram(_depth->id());
    GlShaderProgram::SetMatrix(_depth->Uniform("uViewProjection"), view.viewProjection);
    for (const DrawQueue::Run& run : _outlined.runs()) DrawInstances(_outlined, run, module);

    // The pushed-out hulls around them, where nothing nearer hides the rim.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Outlined objects share the mark 1, so the rim of one is also left out where it would cross
    // another. The zero write mask below keeps the marks unchanged while the hulls are drawn.
    glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
    glStencilMask(0x00);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(_outline->id());
    GlShaderProgram::SetMatrix(_outline->Uniform("uViewProjection"), view.viewProjection);
    glUniform2f(_outline->Uniform("uViewport"), static_cast<float>(view.width), static_cast<float>(view.height));
    for (const DrawQueue::Run& run : _outlined.runs()) DrawInstances(_outlined, run, module);
    glStencilMask(0xFF);
    glDisable(GL_STENCIL_TEST);
    // Depth writing is still off on return. The blended surface pass that follows sets it per
    // material and ends with it on.
    glDisable(GL_BLEND);
}

// Draws one run as a single instanced call. The run's positions lead through the queue's order to
// item indices, and its items share a mesh, so the first one supplies it. A negative submesh means
// all triangles.
void GlRenderer::DrawInstances(const DrawQueue& queue, const DrawQueue::Run& run, RenderModule& module) {
    if (run.count == 0) return;
    const std::vector<uint32_t>& order = queue.order();
    const Mesh& mesh = *_items[order[run.first]].mesh;
    const SubMesh part = run.key.submesh < 0 ? SubMesh{0, static_cast<uint32_t>(mesh.triangles.size())} : mesh.GetSubMesh(run.key.submesh);
    if (part.indexCount == 0) return;
    _upload.resize(run.count * kInstanceFloats);
    // Gathers the scattered instances into one block in draw order: item 7 contributes floats 168
    // to 191. The instance attributes can then be read from the start of the buffer.
    for (size_t i = 0; i < run.count; ++i)
        std::copy_n(_instances.data() + static_cast<size_t>(order[run.first + i]) * kInstanceFloats, kInstanceFloats,
                    _upload.data() + i * kInstanceFloats);
    const GpuMesh& gpu = Upload(mesh);
    glFrontFace(run.key.mirrored ? GL_CCW : GL_CW);
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    // Passing new data replaces the buffer's contents as a whole, so draws already issued from it
    // still use what they were given.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_upload.size() * sizeof(float)), _upload.data(), GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(part.indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(static_cast<uintptr_t>(part.indexStart) * sizeof(uint32_t)),
                            static_cast<GLsizei>(run.count));
    RenderStats& stats = module.MutableStats();
    ++stats.drawCalls;
    // Widened before multiplying so that large meshes with many instances do not overflow: 36
    // indices drawn 10 times count as 120 triangles.
    stats.triangles += static_cast<int64_t>(part.indexCount / 3) * static_cast<int64_t>(run.count);
}

void GlRenderer::EndFrame(RenderModule& module) {
    // Overlay canvases go over every camera's picture.
    _ui->DrawOverlay(_drawableWidth, _drawableHeight, module);
    module.drawOverlay.Invoke(_drawableWidth, _drawableHeight);
    if (!module.keepLastFrame()) return;
    RgbImage& image = module.MutableLastFrame();
    image.width = _drawableWidth;
    image.height = _drawableHeight;
    const size_t row = static_cast<size_t>(_drawableWidth) * 3;
    std::vector<uint8_t> flipped(row * static_cast<size_t>(_drawableHeight));
    // Rows are packed without padding. A width of 5 needs 15 bytes a row, but the default
    // alignment of 4 would write 16 and run past the end of the vector.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Reads the back buffer, so this has to run before the buffers are swapped, after which its
    // contents are undefined.
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, _drawableWidth, _drawableHeight, GL_RGB, GL_UNSIGNED_BYTE, flipped.data());
    image.pixels.resize(flipped.size());
    // GL delivers the bottom row first while the image starts at the top, so row 0 takes the last
    // row read.
    for (int y = 0; y < _drawableHeight; ++y)
        std::copy_n(flipped.data() + static_cast<size_t>(_drawableHeight - 1 - y) * row, row,
                    image.pixels.data() + static_cast<size_t>(y) * row);
}

}  // namespace Engine
