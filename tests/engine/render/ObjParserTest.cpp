/*
 * Feeds OBJ text to ObjParser::Parse and checks the resulting mesh: submeshes, shared vertices,
 * the change of handedness, computed normals and error messages. Most inputs are short strings, so
 * each expected value can be worked out by hand; the last test reads the real prop files. Parse
 * returns false and fills the error string on bad input, so the tests print that string when a
 * parse fails unexpectedly.
 */
#include "engine/render/ObjParser.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

using namespace Engine;

namespace {

// A unit square on XY facing -Z (counter-clockwise seen from -Z, as OBJ files turn their front
// faces), split into two material groups, one triangle each.
constexpr const char* kTwoGroups = R"(# two groups
v 0 0 0
v 0 1 0
v -1 1 0
v -1 0 0
vt 0 0
vt 0 1
vt 1 1
vt 1 0
vn 0 0 -1
usemtl Wood
f 3/3/1 2/2/1 1/1/1
usemtl Metal
f -1/4/1 -2/3/1 -4/1/1
)";

// Negative indices count back from the latest vertex: with four vertices, -1, -2 and -4 mean 4, 3
// and 1. The second face therefore repeats two corners of the first, and six corners become four
// vertices.
TEST(ObjParserTest, GroupsBecomeSubmeshesInOrderOfFirstUse) {
    Mesh mesh;
    std::string error;
    std::vector<std::string> names;
    ASSERT_TRUE(ObjParser::Parse(kTwoGroups, mesh, error, &names)) << error;
    EXPECT_EQ(names, (std::vector<std::string>{"Wood", "Metal"}));
    ASSERT_EQ(mesh.subMeshCount(), 2);
    EXPECT_EQ(mesh.SubMeshTriangleCount(0), 1);
    EXPECT_EQ(mesh.SubMeshTriangleCount(1), 1);
    // The first group's triangle takes indices 0 to 2, so the second group starts at 3.
    EXPECT_EQ(mesh.GetSubMesh(1).indexStart, 3u);
    // Corners shared by both triangles with the same uv and normal are one vertex.
    EXPECT_EQ(mesh.vertices.size(), 4u);
    EXPECT_EQ(mesh.uv.size(), 4u);
}

TEST(ObjParserTest, MirrorsXIntoTheEnginesSpace) {
    Mesh mesh;
    std::string error;
    ASSERT_TRUE(ObjParser::Parse(kTwoGroups, mesh, error)) << error;
    // The file's x runs from -1 to 0 and becomes 0 to 1.
    EXPECT_EQ(mesh.bounds.min(), Vector3(0, 0, 0));
    EXPECT_EQ(mesh.bounds.max(), Vector3(1, 1, 0));
    // The file's counter-clockwise face is clockwise here, the engine's front: it faces its normal.
    const Vector3 a = mesh.vertices[mesh.triangles[0]], b = mesh.vertices[mesh.triangles[1]], c = mesh.vertices[mesh.triangles[2]];
    EXPECT_EQ(mesh.normals[mesh.triangles[0]], Vector3::back());
    // Mirroring alone is not enough. In file order the first face becomes (1,1), (0,1), (0,0),
    // whose cross product points along +Z, against the normal, so the corner order has to be
    // reversed as well.
    EXPECT_GT(Vector3::Dot(Vector3::Cross(b - a, c - a), Vector3::back()), 0.0f);
}

TEST(ObjParserTest, ComputesNormalsFromTheWindingWhenTheFileHasNone) {
    // A quad on XZ, counter-clockwise seen from above in the file: it faces up.
    Mesh mesh;
    std::string error;
    ASSERT_TRUE(ObjParser::Parse("v 0 0 0\nv 0 0 1\nv -1 0 1\nv -1 0 0\nf 1 4 3 2\n", mesh, error)) << error;
    EXPECT_EQ(mesh.triangleCount(), 2);
    for (const Vector3& n : mesh.normals) EXPECT_LT((n - Vector3::up()).magnitude(), 1e-5f) << n;
    EXPECT_TRUE(mesh.uv.empty());
    // With no usemtl line, the faces still form one submesh.
    EXPECT_EQ(mesh.subMeshCount(), 1);
}

TEST(ObjParserTest, BadFilesSayWhereAndLeaveTheMeshAlone) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"v 0 0 0\nv 1 0 0\nf 1 2 3\n", "line 3: vertex index 3 out of range"},
        {"v 0 0\n", "line 1: 'v' needs 3 numbers"},
        {"v 0 0 zero\n", "line 1: 'v' needs 3 numbers"},
        {"v 0 0 0\nv 1 0 0\nv 1 1 0\nf 1 2\n", "line 4: a face needs at least 3 corners"},
        {"v 0 0 0\nv 1 0 0\nv 1 1 0\nf 1/a 2 3\n", "line 4: bad face corner '1/a'"},
        {"v 0 0 0\nv 1 0 0\nv 1 1 0\nf 1//4 2 3\n", "line 4: normal index 4 out of range"},
        {"v 0 0 0\nvt 0 0\nf 1/2 1/1 1/1\n", "line 3: texture coordinate index 2 out of range"},
        {"# nothing\nmtllib x.mtl\n", "no faces"},
        {"", "no faces"},
    };
    for (const auto& c : cases) {
        // Starting from a cube makes an untouched mesh recognisable: it must still have 12
        // triangles after the failed parse.
        Mesh mesh = Mesh::Create(PrimitiveType::Cube);
        std::string error;
        EXPECT_FALSE(ObjParser::Parse(c.text, mesh, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
        EXPECT_EQ(mesh.triangleCount(), 12) << c.text;
    }
}

TEST(ObjParserTest, AcceptsCommentsCarriageReturnsAndFans) {
    Mesh mesh;
    std::string error;
    ASSERT_TRUE(ObjParser::Parse("o Thing\r\nv 0 0 0 # origin\r\nv 1 0 0\r\nv 1 1 0\r\nv 0 1 0\r\nv -1 0.5 0\r\ns off\r\nf 1 2 3 4 5\r\n", mesh, error)) << error;
    // A polygon of n corners is cut into n - 2 triangles, so five corners give three. The o and s
    // lines are accepted and add no geometry.
    EXPECT_EQ(mesh.triangleCount(), 3);
}

TEST(ObjParserTest, TheStreetPropsFaceOutwards) {
    for (const char* name : {"Bench", "LampPost", "Bin"}) {
        // If the file cannot be opened the text stays empty, and the parse then fails with "no
        // faces", so a missing prop does not pass unnoticed.
        std::ifstream in(std::string(SLIME_SOURCE_DIR "/content/Meshes/") + name + ".obj");
        std::ostringstream text;
        text << in.rdbuf();
        Mesh mesh;
        std::string error;
        ASSERT_TRUE(ObjParser::Parse(text.str(), mesh, error)) << name << ": " << error;
        EXPECT_EQ(mesh.subMeshCount(), 2) << name;
        int inward = 0;
        for (size_t t = 0; t < mesh.triangles.size(); t += 3) {
            const Vector3 a = mesh.vertices[mesh.triangles[t]], b = mesh.vertices[mesh.triangles[t + 1]],
                          c = mesh.vertices[mesh.triangles[t + 2]];
            // Counts triangles whose winding disagrees with the stored normal. Zero counts too, so
            // a triangle with no area also fails.
            inward += Vector3::Dot(Vector3::Cross(b - a, c - a), mesh.normals[mesh.triangles[t]]) <= 0;
        }
        EXPECT_EQ(inward, 0) << name;
    }
}

}  // namespace
