/*
 * Builds the built-in shapes and derives bounds, normals and submesh ranges from mesh data.
 * Mesh::Create has Shape append quads, lathed surfaces and discs to one mesh, then measures its
 * bounds. The helpers that add triangles read the vertex count first and offset their indices by
 * it, so parts can follow one another without disturbing earlier ones. Triangles run clockwise
 * seen from outside, and RecalculateNormals relies on the same order.
 */
#include "engine/render/Mesh.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

namespace {

constexpr int kSegments = 24;

// Corners go bottom left, top left, top right, bottom right as seen from the side the normal
// points to; another order would flip the winding or turn the texture. The four vertices are not
// shared with other quads, which keeps a cube's edges sharp.
void AddQuad(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal) {
    const auto base = static_cast<uint32_t>(m.vertices.size());
    for (Vector3 v : {a, b, c, d}) {
        m.vertices.push_back(v);
        m.normals.push_back(normal);
    }
    m.uv.insert(m.uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    m.triangles.insert(m.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// A surface of revolution around Y through the profile points (radius, height), each with the
// normal of the profile there.
void AddLathe(Mesh& m, const std::vector<Vector2>& profile, const std::vector<Vector2>& profileNormals) {
    // The profile must run from bottom to top for the triangles to face outward, and needs at
    // least two points, since v divides by rings - 1.
    const auto base = static_cast<uint32_t>(m.vertices.size());
    const auto rings = static_cast<uint32_t>(profile.size());
    for (uint32_t r = 0; r < rings; ++r)
        for (int s = 0; s <= kSegments; ++s) {
            // The last step repeats the first position at a full turn. Without this second column,
            // the final strip would run its texture from u = 23/24 back to 0 instead of on to 1.
            const float angle = 2.0f * Mathf::PI * static_cast<float>(s) / kSegments;
            const float c = std::cos(angle), sn = std::sin(angle);
            m.vertices.emplace_back(profile[r].x * c, profile[r].y, profile[r].x * sn);
            m.normals.push_back(Vector3(profileNormals[r].x * c, profileNormals[r].y, profileNormals[r].x * sn).normalized());
            m.uv.emplace_back(static_cast<float>(s) / kSegments, static_cast<float>(r) / static_cast<float>(rings - 1));
        }
    const uint32_t stride = kSegments + 1;
    for (uint32_t r = 0; r + 1 < rings; ++r)
        for (uint32_t s = 0; s < kSegments; ++s) {
            // i0 and i1 are neighbours on the lower ring, i2 and i3 the ones above them. With a
            // stride of 25, ring 1 and segment 2 give i0 = 27, i1 = 28, i2 = 52 and i3 = 53, plus
            // base.
            const uint32_t i0 = base + r * stride + s, i1 = i0 + 1, i2 = i0 + stride, i3 = i2 + 1;
            m.triangles.insert(m.triangles.end(), {i0, i2, i1, i1, i2, i3});
        }
}

void AddDisc(Mesh& m, float y, float radius, float normalY) {
    // The disc has its own rim vertices, because a cylinder's wall needs sideways normals at the
    // same positions.
    const auto centre = static_cast<uint32_t>(m.vertices.size());
    m.vertices.emplace_back(0.0f, y, 0.0f);
    m.normals.emplace_back(0.0f, normalY, 0.0f);
    m.uv.emplace_back(0.5f, 0.5f);
    for (int s = 0; s <= kSegments; ++s) {
        const float angle = 2.0f * Mathf::PI * static_cast<float>(s) / kSegments;
        m.vertices.emplace_back(radius * std::cos(angle), y, radius * std::sin(angle));
        m.normals.emplace_back(0.0f, normalY, 0.0f);
        m.uv.emplace_back(0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle));
    }
    // Clockwise seen from the side the normal points to.
    for (uint32_t s = 0; s < kSegments; ++s) {
        if (normalY > 0) m.triangles.insert(m.triangles.end(), {centre, centre + 2 + s, centre + 1 + s});
        else m.triangles.insert(m.triangles.end(), {centre, centre + 1 + s, centre + 2 + s});
    }
}

// Half a sphere's profile (or all of it), from the bottom pole up, shifted by `lift`.
void AddSphereProfile(std::vector<Vector2>& points, std::vector<Vector2>& normals, float radius, float fromAngle,
                      float toAngle, float lift, int steps) {
    // Both ends are included, so steps = 8 gives 9 points. The normals ignore the lift, as moving
    // a sphere does not change the way its surface faces.
    for (int i = 0; i <= steps; ++i) {
        const float a = fromAngle + (toAngle - fromAngle) * static_cast<float>(i) / static_cast<float>(steps);
        points.emplace_back(radius * std::cos(a), radius * std::sin(a) + lift);
        normals.emplace_back(std::cos(a), std::sin(a));
    }
}

Mesh Cube() {
    Mesh m;
    const float h = 0.5f;
    AddQuad(m, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}, Vector3::back());
    AddQuad(m, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h}, Vector3::forward());
    AddQuad(m, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h}, Vector3::left());
    AddQuad(m, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}, Vector3::right());
    AddQuad(m, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}, Vector3::up());
    AddQuad(m, {-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, Vector3::down());
    return m;
}

}  // namespace

// A mesh without submeshes returns its whole index range for whatever index is asked. Otherwise a
// bad index gives an empty range, which draws nothing and counts zero triangles.
SubMesh Mesh::GetSubMesh(int index) const {
    if (submeshes.empty()) return {0, static_cast<uint32_t>(triangles.size())};
    if (index < 0 || index >= static_cast<int>(submeshes.size())) return {};
    return submeshes[static_cast<size_t>(index)];
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = Bounds();
        return;
    }
    // Starting from a real vertex rather than zero keeps the origin out of the box when the mesh
    // lies away from it.
    Vector3 low = vertices.front(), high = vertices.front();
    for (const Vector3& v : vertices) {
        low = Vector3::Min(low, v);
        high = Vector3::Max(high, v);
    }
    bounds.SetMinMax(low, high);
}

void Mesh::RecalculateNormals() {
    // Starts every sum at zero and also fits the array to the vertex count, so old normals have no
    // influence.
    normals.assign(vertices.size(), Vector3::zero());
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const uint32_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        // A triangle with an index past the vertices is left out rather than read out of bounds.
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        // Clockwise front faces (the engine's left-handed convention): (b - a) x (c - a) points out.
        const Vector3 n = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        // The cross product is left unnormalized because its length is twice the triangle's area,
        // which does the weighting: legs of 2 and 1 at a right angle add a vector of length 2.
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    // Vertices used by no triangle, or whose sums cancel out, have no direction to normalize and
    // get up instead.
    for (Vector3& n : normals) n = n.sqrMagnitude() > 0 ? n.normalized() : Vector3::up();
}

namespace {

Mesh Shape(PrimitiveType type) {
    Mesh m;
    std::vector<Vector2> points, normals;
    const float halfPi = Mathf::PI / 2;
    switch (type) {
        case PrimitiveType::Cube:
            return Cube();
        case PrimitiveType::Sphere:
            AddSphereProfile(points, normals, 0.5f, -halfPi, halfPi, 0.0f, 16);
            AddLathe(m, points, normals);
            break;
        case PrimitiveType::Capsule:
            // The two halves end and begin at radius 0.5, at heights -0.5 and 0.5. The lathe joins
            // those rings, which makes the straight wall between the caps without a separate part.
            AddSphereProfile(points, normals, 0.5f, -halfPi, 0.0f, -0.5f, 8);
            AddSphereProfile(points, normals, 0.5f, 0.0f, halfPi, 0.5f, 8);
            AddLathe(m, points, normals);
            break;
        case PrimitiveType::Cylinder:
            AddLathe(m, {{0.5f, -1.0f}, {0.5f, 1.0f}}, {{1, 0}, {1, 0}});
            AddDisc(m, 1.0f, 0.5f, 1.0f);
            AddDisc(m, -1.0f, 0.5f, -1.0f);
            break;
        case PrimitiveType::Cone: {
            // The side runs from (0.5, 0) to (0, 1), along (-0.5, 1). Its perpendicular is (1,
            // 0.5), as -0.5 + 0.5 = 0; a change of the cone's proportions must change this too.
            const Vector2 slope = Vector2(1.0f, 0.5f).normalized();
            AddLathe(m, {{0.5f, 0.0f}, {0.0f, 1.0f}}, {slope, slope});
            AddDisc(m, 0.0f, 0.5f, -1.0f);
            break;
        }
        case PrimitiveType::Plane:
            AddQuad(m, {-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}, Vector3::up());
            m.uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            break;
        case PrimitiveType::Quad:
            AddQuad(m, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, Vector3::back());
            break;
    }
    return m;
}

}  // namespace

// The id stays 0 here; MeshLibrary assigns it when it stores the shape.
Mesh Mesh::Create(PrimitiveType type) {
    Mesh m = Shape(type);
    m.RecalculateBounds();
    return m;
}

}  // namespace Engine
