// ParticleQuadBuilder: the triangles a camera sees of the frame's particle systems and trails.
// Each particle becomes a quad facing the camera (its size, colour and rotation about the view
// axis; one tile of the sheet when the system's texture sheet animation is on); each trail a
// strip facing the camera through its points, with the width and colour each point has. Effects
// are drawn farthest first, the particles of a system farthest first too, so blending composes
// the right way; consecutive effects with the same texture and blending share one batch.
//
//   ParticleQuadBuilder builder;
//   builder.Build(sources, view);   // then one draw call per builder.batches() entry
//
// Needs no GL.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleVertex.h"
#include "engine/ui/Sprite.h"

namespace Engine {

class ParticleSystem;
class TrailRenderer;

class ParticleQuadBuilder {
public:
    // What to draw: a particle system or a trail, with its looks.
    struct Source {
        const ParticleSystem* system = nullptr;
        const TrailRenderer* trail = nullptr;
        Ref<Sprite> texture;  // none: the renderer's default
        bool additive = false;
        Color tint = Color::white();
    };
    struct View {
        Vector3 position;
        Vector3 right = Vector3::right(), up = Vector3::up(), forward = Vector3::forward();
    };
    struct Batch {
        Ref<Sprite> texture;
        bool additive = false;
        bool trail = false;  // trails without a texture are drawn plain, not with the soft dot
        size_t firstVertex = 0;
        size_t vertexCount = 0;
    };

    void Build(std::vector<Source> sources, const View& view);
    const std::vector<ParticleVertex>& vertices() const { return _vertices; }
    const std::vector<Batch>& batches() const { return _batches; }

private:
    struct Sorted {
        float depth;
        Vector3 center;
        size_t index;
    };

    void AddSystem(const Source& source, const View& view);
    void AddTrail(const Source& source, const View& view);
    void Open(const Source& source, bool trail);
    void Push(Vector3 p, float u, float v, const Color& c);

    std::vector<ParticleVertex> _vertices;
    std::vector<Batch> _batches;
    std::vector<Sorted> _order;
};

}  // namespace Engine
