/*
 * Turns particle systems and trails into one list of camera-facing triangles, split into batches
 * that share a texture and blend setting. Build clears the previous result, orders the sources
 * from far to near and has each one append its vertices; within a system the particles are sorted
 * the same way. Open must run before Push, because Push counts its vertex on the last batch.
 * Drawing the batches in list order keeps the far-to-near order.
 */
#include "engine/render/ParticleQuadBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"

namespace Engine {

namespace {
// Signed distance along the view direction; points behind the camera come out negative.
float DepthOf(const ParticleQuadBuilder::View& view, Vector3 p) { return Vector3::Dot(p - view.position, view.forward); }
}  // namespace

void ParticleQuadBuilder::Build(std::vector<Source> sources, const View& view) {
    _vertices.clear();
    _batches.clear();
    std::erase_if(sources, [](const Source& s) { return !s.system && !s.trail; });
    std::vector<float> depths(sources.size());
    for (size_t i = 0; i < sources.size(); ++i) {
        // A source with both pointers set counts as a system, here and in the loop below.
        const Component* owner = sources[i].system ? static_cast<const Component*>(sources[i].system) : sources[i].trail;
        depths[i] = DepthOf(view, owner->transform().position());
    }
    std::vector<size_t> order(sources.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Whole sources are ordered by their object's position, so particles of two overlapping
    // systems are not interleaved. The stable sort keeps sources of equal depth in the given
    // order, which avoids flicker between frames.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return depths[a] > depths[b]; });
    for (size_t i : order) {
        if (sources[i].system) AddSystem(sources[i], view);
        else AddTrail(sources[i], view);
    }
}

// Continues the last batch when the settings match, otherwise starts a new one at the current end
// of the vertices. Earlier batches are not considered, since joining one would draw this source
// too soon.
void ParticleQuadBuilder::Open(const Source& source, bool trail) {
    if (!_batches.empty()) {
        const Batch& open = _batches.back();
        if (open.texture == source.texture && bool(open.texture) == bool(source.texture) && open.additive == source.additive &&
            open.trail == trail)
            return;
    }
    Batch batch;
    batch.texture = source.texture;
    batch.additive = source.additive;
    batch.trail = trail;
    batch.firstVertex = _vertices.size();
    _batches.push_back(batch);
}

void ParticleQuadBuilder::Push(Vector3 p, float u, float v, const Color& c) {
    _vertices.push_back({p.x, p.y, p.z, u, v, c.r, c.g, c.b, c.a});
    ++_batches.back().vertexCount;
}

void ParticleQuadBuilder::AddSystem(const Source& source, const View& view) {
    const ParticleSystem& system = *source.system;
    const std::vector<Particle>& particles = system.particles();
    // Returns before Open, so an empty system does not split the batches around it.
    if (particles.empty()) return;
    const Matrix4x4 toWorld = system.SimulationSpaceToWorld();
    _order.clear();
    for (size_t i = 0; i < particles.size(); ++i) {
        const Vector3 c = toWorld.MultiplyPoint3x4(particles[i].position);
        // The world centre is kept with the depth so the drawing loop need not transform it again;
        // the index leads back to the particle.
        _order.push_back({DepthOf(view, c), c, i});
    }
    std::stable_sort(_order.begin(), _order.end(), [](const Sorted& a, const Sorted& b) { return a.depth > b.depth; });
    const ParticleTextureSheetAnimationModule& sheet = system.textureSheetAnimation();
    const int tilesX = sheet.enabled ? std::max(1, sheet.numTilesX) : 1;
    const int tilesY = sheet.enabled ? std::max(1, sheet.numTilesY) : 1;
    Open(source, false);
    for (const Sorted& s : _order) {
        const Particle& p = particles[s.index];
        if (s.depth <= 0 || p.size <= 0) continue;
        const Color color = p.color * source.tint;
        if (color.a <= 0) continue;
        // Positive rotation turns the quad clockwise as the camera sees it.
        const float angle = -p.rotation * std::numbers::pi_v<float> / 180.0f;
        const float cs = std::cos(angle), sn = std::sin(angle), half = 0.5f * p.size;
        // The camera axes are turned within the view plane. A rotation of 90 degrees gives cs = 0
        // and sn = -1, so the quad's up becomes view.right: its top points right.
        const Vector3 right = (view.right * cs + view.up * sn) * half;
        const Vector3 up = (view.up * cs - view.right * sn) * half;
        // The clamp keeps an out-of-range frame on the sheet. On 4 x 2 tiles, frame 5 is column 1,
        // row 1: u runs from 0.25 to 0.5 and v from 0.5 to 1, with rows counted from the top.
        const int frame = std::clamp(p.sheetFrame, 0, tilesX * tilesY - 1);
        const float u0 = static_cast<float>(frame % tilesX) / static_cast<float>(tilesX);
        const float v0 = static_cast<float>(frame / tilesX) / static_cast<float>(tilesY);
        const float u1 = u0 + 1.0f / static_cast<float>(tilesX), v1 = v0 + 1.0f / static_cast<float>(tilesY);
        const Vector3 ll = s.center - right - up, ul = s.center - right + up, ur = s.center + right + up,
                      lr = s.center + right - up;
        // Six vertices for two triangles, as there is no index list; v0 goes to the upper corners
        // because v grows downward.
        Push(ll, u0, v1, color);
        Push(ul, u0, v0, color);
        Push(ur, u1, v0, color);
        Push(ll, u0, v1, color);
        Push(ur, u1, v0, color);
        Push(lr, u1, v1, color);
    }
}

void ParticleQuadBuilder::AddTrail(const Source& source, const View& view) {
    const TrailRenderer& trail = *source.trail;
    struct Point {
        Vector3 position;
        float width;
        Color color;
    };
    std::vector<Point> points;
    for (const TrailPoint& p : trail.points()) points.push_back({p.position, p.width, p.color});
    // The object's present position closes the gap between the last recorded point and the object.
    // It is left out within 0.0001 units of that point, where the segment would have almost no
    // length.
    if (trail.emitting()) {
        const Vector3 head = trail.transform().position();
        if (points.empty() || (head - points.back().position).sqrMagnitude() > 1e-8f)
            points.push_back({head, trail.WidthAt(0), trail.ColorAt(0)});
    }
    // One point makes no segment, and the divisions by n - 1 below need at least two.
    if (points.size() < 2) return;
    Open(source, true);
    const size_t n = points.size();
    std::vector<Vector3> sides(n);
    for (size_t i = 0; i < n; ++i) {
        // The direction at a point runs from its previous to its next neighbour, which smooths
        // bends; at either end the point itself stands in for the missing one.
        const Vector3 along = points[std::min(i + 1, n - 1)].position - points[i > 0 ? i - 1 : 0].position;
        Vector3 side = Vector3::Cross(along, view.position - points[i].position);
        // The cross product vanishes when the path runs straight at the camera or the neighbours
        // coincide, so the camera's right replaces it.
        side = side.sqrMagnitude() > 1e-12f ? side.normalized() : view.right;
        sides[i] = side * (0.5f * points[i].width);
    }
    // Neighbouring segments use the same side vector at their common point, so the ribbon has no
    // gaps. With 5 points, the segment at i = 1 covers u from 0.25 to 0.5.
    for (size_t i = 0; i + 1 < n; ++i) {
        const Color ca = points[i].color * source.tint, cb = points[i + 1].color * source.tint;
        // u runs from the oldest point (0) to the newest (1).
        const float ua = static_cast<float>(i) / static_cast<float>(n - 1), ub = static_cast<float>(i + 1) / static_cast<float>(n - 1);
        const Vector3 a0 = points[i].position - sides[i], a1 = points[i].position + sides[i];
        const Vector3 b0 = points[i + 1].position - sides[i + 1], b1 = points[i + 1].position + sides[i + 1];
        Push(a0, ua, 1, ca);
        Push(a1, ua, 0, ca);
        Push(b1, ub, 0, cb);
        Push(a0, ua, 1, ca);
        Push(b1, ub, 0, cb);
        Push(b0, ub, 1, cb);
    }
}

}  // namespace Engine
