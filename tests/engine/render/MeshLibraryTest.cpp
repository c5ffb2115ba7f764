/*
 * Checks how mesh names turn into meshes: built-in shapes by plain name, content files by a name
 * starting with @, and the cube for whatever fails. The first tests call a MeshLibrary directly on
 * a temporary content folder written by SetUp; the last goes through the render module and a
 * MeshFilter.
 */
#include "engine/render/MeshLibrary.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderModule.h"
#include "tests/support/RuntimeFixture.h"

using namespace Engine;

namespace {

class MeshLibraryTest : public RuntimeFixture {
protected:
    void SetUp() override {
        content = dataDir() / "content";
        std::filesystem::create_directories(content / "Meshes");
        // Two materials give two submeshes. The streams are temporaries, so each file is closed
        // and complete before anything reads it. In Broken.obj the face names vertices 2 and 3,
        // but only one exists.
        std::ofstream(content / "Meshes" / "Tri.obj") << "v 0 0 0\nv 0 1 0\nv -1 1 0\nusemtl A\nf 1 2 3\nusemtl B\nf 1 2 3\n";
        std::ofstream(content / "Meshes" / "Broken.obj") << "v 0 0 0\nf 1 2 3\n";
        rt();
    }
    std::filesystem::path content;
    MeshLibrary library;
};

TEST_F(MeshLibraryTest, NamesGiveBuiltInShapesOrContentMeshesOnce) {
    const Mesh& sphere = library.Find("Sphere", content);
    // Comparing addresses shows that both lookups return the same stored mesh, not an equal copy.
    EXPECT_EQ(&sphere, &library.Primitive(PrimitiveType::Sphere));
    const Mesh& tri = library.Find("@Meshes/Tri", content);
    EXPECT_EQ(tri.subMeshCount(), 2);
    EXPECT_EQ(&tri, &library.Find("@Meshes/Tri", content));
    EXPECT_NE(tri.id, sphere.id);
    EXPECT_NE(tri.id, library.Primitive(PrimitiveType::Cube).id);
    EXPECT_TRUE(errors().empty());
}

TEST_F(MeshLibraryTest, MeshesThatDoNotLoadDrawAsTheCubeWithOneErrorEach) {
    const Mesh& cube = library.Primitive(PrimitiveType::Cube);
    const struct {
        const char* name;
        const char* says;
    } cases[] = {
        {"Cubee", "neither a built-in shape nor a content mesh reference"},
        {"@Meshes/Missing", "no file"},
        {"@Meshes/Broken", "line 2: vertex index 2 out of range"},
        {"@../Meshes/Tri", "not a path inside the content folder"},
        {"@/etc/passwd", "not a path inside the content folder"},
    };
    for (const auto& c : cases) {
        const size_t before = errors().size();
        EXPECT_EQ(&library.Find(c.name, content), &cube) << c.name;
        // The second lookup must return the cube without logging again, so a failure has to be
        // remembered by name.
        EXPECT_EQ(&library.Find(c.name, content), &cube) << c.name;
        ASSERT_EQ(errors().size(), before + 1) << c.name;
        EXPECT_NE(errors().back().find(c.says), std::string::npos) << errors().back();
        EXPECT_NE(errors().back().find("drawing a cube instead"), std::string::npos) << errors().back();
    }
}

TEST_F(MeshLibraryTest, TheRenderModuleResolvesAFiltersMeshFromTheContentFolder) {
    GameObject* go = GameObject::Create("Prop");
    MeshFilter* filter = go->AddComponent<MeshFilter>();
    // SetUp does not write this mesh, so the module must find it in its own content folder, not in
    // the fixture's.
    filter->SetMeshName("@Meshes/Bench");
    RenderModule& module = *RenderModule::Find();
    EXPECT_EQ(module.MeshOf(*filter).subMeshCount(), 2);
    EXPECT_EQ(filter->primitive(), PrimitiveType::Cube);
    filter->SetPrimitive(PrimitiveType::Cone);
    // Setting a primitive also replaces the mesh name, so the earlier content reference no longer
    // applies.
    EXPECT_EQ(filter->meshName(), "Cone");
    EXPECT_EQ(&module.MeshOf(*filter), &module.Primitive(PrimitiveType::Cone));
    EXPECT_TRUE(errors().empty());
}

}  // namespace
