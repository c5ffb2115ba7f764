/*
 * Turns OBJ text into an indexed mesh in one pass over the lines, followed by an assembly step.
 * The pass collects positions, normals and texture coordinates, merges equal face corners into
 * shared vertices and sorts triangles into one index list per material name. Assembly joins those
 * lists into submeshes, then fills in normals and bounds, which need the finished triangles. Work
 * happens in a local mesh that is moved to the caller at the very end, so a failure on the way
 * leaves the caller's mesh untouched.
 */
#include "engine/render/ObjParser.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>

namespace Engine {

namespace {

// Beyond this a file is not one of our props but a mistake (or an attack on the loader).
constexpr size_t kMaxVertices = 1u << 22;

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Cuts the first token off the front of s, so repeated calls walk along the line; an empty result
// means nothing is left.
std::string_view NextToken(std::string_view& s) {
    s = Trim(s);
    size_t end = 0;
    while (end < s.size() && s[end] != ' ' && s[end] != '\t') ++end;
    const std::string_view token = s.substr(0, end);
    s.remove_prefix(end);
    return token;
}

bool ToFloat(std::string_view token, float& out) {
    // std::from_chars does not accept a leading plus sign, so it is removed first.
    if (!token.empty() && token.front() == '+') token.remove_prefix(1);
    const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), out);
    // The whole token must be used up, so "1.5x" fails. from_chars also reads "inf" and "nan",
    // which the last test turns away before they can spoil bounds and normals.
    return ec == std::errc() && end == token.data() + token.size() && std::isfinite(out);
}

bool ToIndex(std::string_view token, int64_t& out) {
    const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), out);
    return ec == std::errc() && end == token.data() + token.size();
}

// A 1-based or negative (counted from the end) OBJ index to a 0-based one; -1 when out of range.
int64_t Resolve(int64_t index, size_t count) {
    // With 5 entries, 1 gives 0 and 5 gives 4, while -1 gives 4 and -5 gives 0; 0 and 6 give -1.
    const auto n = static_cast<int64_t>(count);
    if (index > 0 && index <= n) return index - 1;
    if (index < 0 && -index <= n) return n + index;
    return -1;
}

// The index triple that identifies one output vertex, with -1 for a part the face leaves out. The
// ordering serves as the key order of the corner map.
struct Corner {
    int64_t position = -1, uv = -1, normal = -1;
    bool operator<(const Corner& o) const { return std::tie(position, uv, normal) < std::tie(o.position, o.uv, o.normal); }
};

}  // namespace

bool ObjParser::Parse(std::string_view text, Mesh& out, std::string& error, std::vector<std::string>* materialNames) {
    std::vector<Vector3> positions, normals;
    std::vector<Vector2> uvs;
    // Group 0 has an empty name and takes the faces that come before any usemtl. groupNames and
    // groups stay parallel.
    std::vector<std::string> groupNames{""};
    std::vector<std::vector<uint32_t>> groups(1);
    size_t group = 0;
    Mesh mesh;
    std::map<Corner, uint32_t> corners;
    bool anyNormal = false, anyUv = false, missingNormal = false;

    auto fail = [&error](size_t line, const std::string& what) {
        error = "line " + std::to_string(line) + ": " + what;
        return false;
    };

    size_t lineNumber = 0;
    while (!text.empty()) {
        const size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        ++lineNumber;
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        const std::string_view keyword = NextToken(line);
        if (keyword.empty()) continue;
        if (keyword == "v" || keyword == "vn" || keyword == "vt") {
            // Only the needed numbers are read; further ones on the line, such as a fourth for
            // "v", are ignored.
            const size_t needed = keyword == "vt" ? 2 : 3;
            float values[3] = {0, 0, 0};
            for (size_t i = 0; i < needed; ++i)
                if (!ToFloat(NextToken(line), values[i]))
                    return fail(lineNumber, "'" + std::string(keyword) + "' needs " + std::to_string(needed) + " numbers");
            // Mirror X: right-handed file, left-handed engine.
            if (keyword == "v") positions.emplace_back(-values[0], values[1], values[2]);
            else if (keyword == "vn") normals.emplace_back(-values[0], values[1], values[2]);
            else uvs.emplace_back(values[0], values[1]);
            if (positions.size() > kMaxVertices) return fail(lineNumber, "too many vertices");
        } else if (keyword == "usemtl") {
            // The name is the rest of the line, not one token, so names with spaces survive.
            const std::string name(Trim(line));
            // The list size stands for "not found". A name seen before selects its old group, so
            // material A, then B, then A again still gives two submeshes.
            group = groups.size();
            for (size_t g = 0; g < groupNames.size(); ++g)
                if (groupNames[g] == name) group = g;
            if (group == groups.size()) {
                groupNames.push_back(name);
                groups.emplace_back();
            }
        } else if (keyword == "f") {
            std::vector<uint32_t> polygon;
            for (std::string_view token = NextToken(line); !token.empty(); token = NextToken(line)) {
                // Zero marks an absent part, as OBJ indices start at 1. "3//7" leaves the middle
                // piece empty and ends as 3, 0, 7.
                int64_t raw[3] = {0, 0, 0};
                std::string_view rest = token;
                for (int part = 0; part < 3; ++part) {
                    const size_t slash = rest.find('/');
                    const std::string_view piece = rest.substr(0, slash);
                    if (!piece.empty() && !ToIndex(piece, raw[part]))
                        return fail(lineNumber, "bad face corner '" + std::string(token) + "'");
                    if (slash == std::string_view::npos) break;
                    rest.remove_prefix(slash + 1);
                }
                Corner c;
                // Resolved against the entries read so far: a negative index counts back from this
                // line, and a face cannot use a vertex that appears further down.
                c.position = Resolve(raw[0], positions.size());
                if (c.position < 0) return fail(lineNumber, "vertex index " + std::to_string(raw[0]) + " out of range");
                if (raw[1] != 0) {
                    c.uv = Resolve(raw[1], uvs.size());
                    if (c.uv < 0) return fail(lineNumber, "texture coordinate index " + std::to_string(raw[1]) + " out of range");
                }
                if (raw[2] != 0) {
                    c.normal = Resolve(raw[2], normals.size());
                    if (c.normal < 0) return fail(lineNumber, "normal index " + std::to_string(raw[2]) + " out of range");
                }
                // A vertex is shared only when all three indices match. A cube with 8 positions
                // and one normal per side therefore becomes 24 vertices, which keeps its edges
                // hard.
                auto [it, added] = corners.try_emplace(c, static_cast<uint32_t>(mesh.vertices.size()));
                if (added) {
                    if (mesh.vertices.size() >= kMaxVertices) return fail(lineNumber, "too many vertices");
                    mesh.vertices.push_back(positions[static_cast<size_t>(c.position)]);
                    // Zero placeholders keep normals and uv the same length as vertices; the flags
                    // below decide afterwards whether the arrays can be used.
                    mesh.normals.push_back(c.normal >= 0 ? normals[static_cast<size_t>(c.normal)] : Vector3::zero());
                    mesh.uv.push_back(c.uv >= 0 ? uvs[static_cast<size_t>(c.uv)] : Vector2::zero());
                    anyNormal |= c.normal >= 0;
                    missingNormal |= c.normal < 0;
                    anyUv |= c.uv >= 0;
                }
                polygon.push_back(it->second);
            }
            if (polygon.size() < 3) return fail(lineNumber, "a face needs at least 3 corners");
            // The polygon is fanned from its first corner, which suits convex faces: corners 0, 1,
            // 2, 3 give the triangles 0, 2, 1 and 0, 3, 2.
            std::vector<uint32_t>& target = groups[group];
            // Mirrored, the file's counter-clockwise corners run clockwise: reversed, they face out.
            for (size_t i = 1; i + 1 < polygon.size(); ++i) target.insert(target.end(), {polygon[0], polygon[i + 1], polygon[i]});
        }
    }

    for (size_t g = 0; g < groups.size(); ++g) {
        // Materials that no face uses get no submesh and no name, so names appended here line up
        // with the submeshes when the caller's list starts empty.
        if (groups[g].empty()) continue;
        // The start is the index count before this group is appended, so this line must come
        // before the insert.
        mesh.submeshes.push_back({static_cast<uint32_t>(mesh.triangles.size()), static_cast<uint32_t>(groups[g].size())});
        mesh.triangles.insert(mesh.triangles.end(), groups[g].begin(), groups[g].end());
        if (materialNames) materialNames->push_back(groupNames[g]);
    }
    if (mesh.triangles.empty()) {
        error = "no faces";
        return false;
    }
    // A single corner without a normal has all normals recomputed, including those the file gave.
    // Vertices split by texture coordinates do not share a sum, so a crease can show there.
    if (!anyNormal || missingNormal) mesh.RecalculateNormals();
    // Without any coordinates the zeros are dropped, as an empty list is how Mesh says it has
    // none. In a mixed file, the corners without them keep (0, 0).
    if (!anyUv) mesh.uv.clear();
    mesh.RecalculateBounds();
    // The move would otherwise overwrite the caller's id with the local mesh's 0.
    mesh.id = out.id;
    out = std::move(mesh);
    return true;
}

}  // namespace Engine
