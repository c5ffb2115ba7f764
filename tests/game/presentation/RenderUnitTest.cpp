/*
 * Checks how RenderUnit swaps a renderer's shared materials for the see-through one and back.
 * StageGlobalSettings in the fixture's content names that material. The tests compare the
 * renderer's whole list, so slot count and order matter as well as the materials.
 */
#include "game/presentation/RenderUnit.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "tests/game/presentation/PresentationFixture.h"

namespace Slime::Ingame {
namespace {

using Materials = std::vector<Engine::Ref<Engine::Material>>;

class RenderUnitTest : public PresentationFixture {
protected:
    void SetUp() override {
        WriteContent();
        rt();
        opaque = LoadMaterial("Materials/Opaque");
        red = LoadMaterial("Materials/Red");
        seeThrough = LoadMaterial("Materials/SeeThrough");
        renderer = Engine::GameObject::Create("Body")->AddComponent<Engine::MeshRenderer>();
        // Two different materials, so a restore that mixed up the order or filled both slots alike
        // would show.
        renderer->SetSharedMaterials({opaque, red});
    }

    Engine::Material* opaque = nullptr;
    Engine::Material* red = nullptr;
    Engine::Material* seeThrough = nullptr;
    Engine::MeshRenderer* renderer = nullptr;
};

TEST_F(RenderUnitTest, SwapsEverySlotForTheSeeThroughMaterialAndBack) {
    RenderUnit unit(renderer);
    unit.SetTransparent(true);
    EXPECT_TRUE(unit.IsTransparent());
    EXPECT_EQ(renderer->sharedMaterials(), (Materials{seeThrough, seeThrough}));
    unit.SetTransparent(false);
    EXPECT_EQ(renderer->sharedMaterials(), (Materials{opaque, red}));
}

TEST_F(RenderUnitTest, RepeatedRequestsSwapOnceAndTheListsAreBuiltOnce) {
    RenderUnit unit(renderer);
    unit.SetTransparent(true);
    // A marker list set behind the unit's back: a second swap would overwrite it.
    renderer->SetSharedMaterials({red});
    unit.SetTransparent(true);  // already see-through: the renderer is left alone
    EXPECT_EQ(renderer->sharedMaterials(), (Materials{red}));

    unit.SetTransparent(false);  // the materials taken on first use come back
    EXPECT_EQ(renderer->sharedMaterials(), (Materials{opaque, red}));
    renderer->SetSharedMaterials({red});
    // Two slots come back although the renderer now holds one material, because the see-through
    // list was sized on first use.
    unit.SetTransparent(true);
    EXPECT_EQ(renderer->sharedMaterials(), (Materials{seeThrough, seeThrough}));
}

TEST_F(RenderUnitTest, NothingHappensWithoutARendererOrWithoutMaterials) {
    RenderUnit none;
    none.SetTransparent(true);
    EXPECT_FALSE(none.IsTransparent());

    renderer->SetSharedMaterials({});
    RenderUnit bare(renderer);
    bare.SetTransparent(true);
    EXPECT_FALSE(bare.IsTransparent());
    EXPECT_TRUE(renderer->sharedMaterials().empty());

    renderer->SetSharedMaterials({opaque});  // materials given later are taken then
    bare.SetTransparent(true);
    EXPECT_EQ(renderer->sharedMaterials(), (Materials{seeThrough}));

    RenderUnit gone(Engine::GameObject::Create("Gone")->AddComponent<Engine::MeshRenderer>());
    // The renderer's object is destroyed while the unit still refers to it; the request must then
    // leave the unit's state unchanged.
    Engine::Object::DestroyImmediate(&gone.Render()->gameObject());
    gone.SetTransparent(true);
    EXPECT_FALSE(gone.IsTransparent());
}

}  // namespace
}  // namespace Slime::Ingame
