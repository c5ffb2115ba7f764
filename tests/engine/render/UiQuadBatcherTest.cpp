/*
 * Checks how UI draw items become one vertex array cut into batches, and how partly filled images
 * become triangles. Most tests place images and labels on a canvas, call the fixture's Build,
 * which refreshes the canvas and feeds its draw list to the batcher, and then read vertices and
 * batches by index. Those indices rest on six vertices per quad and on items being emitted in the
 * order they were created, so adding an element to a test shifts the numbers after it. The fill
 * test needs no canvas and measures shapes in the unit square.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/UiQuadBatcher.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIModule.h"
#include "tests/engine/ui/UITestKit.h"
#include "tests/support/RuntimeFixture.h"

using namespace Engine;
using UITestKit::MakeCanvas;
using UITestKit::MakeImage;

namespace {

class UiQuadBatcherTest : public RuntimeFixture {
protected:
    // The screen size is set before the canvas is made. Without a scaler one canvas unit is one
    // pixel, so tests can compare vertex positions with the coordinates they passed in.
    void SetUp() override {
        rt();
        Screen::SetResolution(540, 960);
        canvas = MakeCanvas();
    }
    // Placed as MakeImage places images.
    Text* MakeText(const std::string& content, float x0, float y0, float x1, float y1, int size = 20, Transform* parent = nullptr) {
        GameObject* go = GameObject::CreateUI("Label", parent ? parent : &canvas->transform());
        auto& rect = static_cast<RectTransform&>(go->transform());
        // With both anchors and the pivot at the lower-left corner, the anchored position is that
        // corner itself and the size is the plain difference of the coordinates: 10, 900, 200, 950
        // gives a label of 190 by 50 at (10, 900).
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta({x1 - x0, y1 - y0});
        rect.SetAnchoredPosition({x0, y0});
        Text* text = go->AddComponent<Text>();
        text->SetText(content);
        text->SetFontSize(size);
        return text;
    }
    // The fixture owns the sprite and the test gets a plain pointer. Growing the vector moves the
    // unique_ptrs but not the sprites, so earlier pointers stay valid.
    Sprite* MakeSprite(Color color) {
        sprites.push_back(Sprite::Solid(4, 4, color));
        return sprites.back().get();
    }
    // The result is the fixture's own batcher and not a snapshot, so it reflects whatever was
    // built last.
    const UiQuadBatcher& Build() {
        canvas->Refresh();
        batcher.Build(rt().FindModule<UIModule>()->BuildDrawList());
        return batcher;
    }

    Canvas* canvas = nullptr;
    GlyphAtlas atlas;
    // The batcher is constructed from the atlas, so the atlas has to be declared before it.
    UiQuadBatcher batcher{atlas};
    std::vector<std::unique_ptr<Sprite>> sprites;
};

// Sums half the absolute cross product of two edges for each group of three points. The absolute
// value makes the winding irrelevant, and overlapping triangles count twice, so a shape that
// overlaps itself shows up as too large. For (0,0), (1,0), (1,1) the sum is 0.5 * |1 * 1 - 1 * 0|
// = 0.5.
float Area(const std::vector<Vector2>& triangles) {
    float area = 0;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vector2 a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        area += 0.5f * std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    }
    return area;
}

// A point lies in a triangle when it is on the same side of all three edges. Both signs are
// accepted, so either winding works, and a point exactly on an edge counts as covered.
bool Covers(const std::vector<Vector2>& triangles, Vector2 p) {
    const auto side = [](Vector2 a, Vector2 b, Vector2 q) { return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x); };
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const float d1 = side(triangles[i], triangles[i + 1], p), d2 = side(triangles[i + 1], triangles[i + 2], p),
                    d3 = side(triangles[i + 2], triangles[i], p);
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
    }
    return false;
}

TEST_F(UiQuadBatcherTest, PanelsAndTextJoinTheOpenBatchAndOnlyANewSpriteStartsOne) {
    Sprite* a = MakeSprite(Color::red());
    Sprite* b = MakeSprite(Color::blue());
    MakeImage("Panel", canvas->transform(), 0, 0, 540, 960);
    MakeText("Score", 10, 900, 200, 950);
    MakeImage("IconA", canvas->transform(), 10, 10, 50, 50)->SetSprite(a);
    MakeImage("IconA2", canvas->transform(), 60, 10, 100, 50)->SetSprite(a);
    MakeText("Coins", 10, 800, 200, 850);
    MakeImage("IconB", canvas->transform(), 110, 10, 150, 50)->SetSprite(b);
    MakeImage("Bar", canvas->transform(), 0, 100, 540, 120);
    const UiQuadBatcher& result = Build();
    // Solid panels and glyphs need no sprite of their own, so everything up to Coins shares the
    // batch that takes texture a. IconB brings a second texture and opens the next batch, which
    // Bar then joins.
    ASSERT_EQ(result.batches().size(), 2u);
    EXPECT_EQ(result.batches()[0].texture.get(), a);
    EXPECT_EQ(result.batches()[1].texture.get(), b);
    // IconB and Bar, six vertices each.
    EXPECT_EQ(result.batches()[1].vertexCount, 12u);
    size_t total = 0;
    for (const UiBatch& batch : result.batches()) {
        // Batches follow one another in the vertex array without gaps or overlap, and the total
        // below shows that no vertex is left outside.
        EXPECT_EQ(batch.firstVertex, total);
        EXPECT_FALSE(batch.worldSpace);
        total += batch.vertexCount;
    }
    EXPECT_EQ(total, result.vertices().size());
    // The panel is drawn first, untextured, and covers the screen.
    const UiVertex& first = result.vertices()[0];
    EXPECT_EQ(first.mode, UiVertex::COLOR);
    EXPECT_FLOAT_EQ(first.x, 0);
    EXPECT_FLOAT_EQ(first.y, 0);
    // Vertex 2 is the upper-right corner; a quad starts lower-left, upper-left, upper-right.
    EXPECT_FLOAT_EQ(result.vertices()[2].x, 540);
    EXPECT_FLOAT_EQ(result.vertices()[2].y, 960);
}

TEST_F(UiQuadBatcherTest, MasksClipPerVertexWithoutSplittingTheBatch) {
    Image* viewport = MakeImage("Viewport", canvas->transform(), 100, 100, 300, 300);
    viewport->gameObject().AddComponent<RectMask2D>();
    // The coordinates are relative to the viewport, so the left edge lands at 100 - 50 = 50,
    // outside the mask that begins at 100.
    MakeImage("Inside", viewport->transform(), -50, 50, 150, 100);
    MakeImage("Outside", canvas->transform(), 0, 0, 10, 10);
    const UiQuadBatcher& result = Build();
    ASSERT_EQ(result.batches().size(), 1u);
    ASSERT_EQ(result.vertices().size(), 18u);
    // Three images make 18 vertices, so the masked child starts at 6 and the unmasked image at 12.
    const UiVertex& inside = result.vertices()[6];
    EXPECT_FLOAT_EQ(inside.clipXMin, 100);
    EXPECT_FLOAT_EQ(inside.clipYMin, 100);
    EXPECT_FLOAT_EQ(inside.clipXMax, 300);
    EXPECT_FLOAT_EQ(inside.clipYMax, 300);
    EXPECT_FLOAT_EQ(inside.x, 50);  // reaches past the mask: the fragments there are cut
    const UiVertex& outside = result.vertices()[12];
    // Without a mask the clip rectangle is so wide that it cuts nothing, which lets masked and
    // unmasked quads share one batch.
    EXPECT_LT(outside.clipXMin, -1e6f);
    EXPECT_GT(outside.clipXMax, 1e6f);
}

TEST_F(UiQuadBatcherTest, FadedOutGroupsAndEmptyMasksDrawNothing) {
    Image* faded = MakeImage("Faded", canvas->transform(), 0, 0, 100, 100);
    faded->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0);
    Image* shut = MakeImage("Shut", canvas->transform(), 0, 0, 0, 100);
    shut->gameObject().AddComponent<RectMask2D>();
    MakeImage("Hidden", shut->transform(), 0, 0, 50, 50);
    MakeImage("Half", canvas->transform(), 0, 0, 100, 100)->SetColor({1, 1, 1, 0.5f});
    const UiQuadBatcher& result = Build();
    // A mask with no width clips itself and its child away.
    ASSERT_EQ(result.vertices().size(), 6u);
    // The six remaining vertices are the Half image, whose alpha reaches them unchanged.
    EXPECT_FLOAT_EQ(result.vertices().back().a, 0.5f);
}

TEST_F(UiQuadBatcherTest, OverlayTextIsGlyphQuadsOnWholePixelsAtTheScaledSize) {
    auto* scaler = canvas->gameObject().AddComponent<CanvasScaler>();
    // 540 / 720 and 960 / 1280 are both 0.75, so the scale is the same whether width or height
    // decides.
    scaler->SetReferenceResolution({720, 1280});
    Text* text = MakeText("Hi", 0, 0, 400, 100, 40);
    text->SetColor({0.2f, 0.4f, 0.6f, 1});
    const UiQuadBatcher& result = Build();
    ASSERT_FLOAT_EQ(canvas->scaleFactor(), 0.75f);
    // Two glyphs with six vertices each.
    ASSERT_EQ(result.vertices().size(), 12u);
    for (const UiVertex& v : result.vertices()) {
        EXPECT_EQ(v.mode, UiVertex::GLYPH);
        EXPECT_FLOAT_EQ(v.x, std::round(v.x));
        EXPECT_FLOAT_EQ(v.y, std::round(v.y));
        EXPECT_FLOAT_EQ(v.b, 0.6f);
    }
    // Baked at 40 × 0.75 = 30 px: the H is DejaVu's cap height at that size.
    const float height = result.vertices()[1].y - result.vertices()[0].y;
    // Vertices 0 and 1 are the lower and upper left corners, so their distance in y is the height
    // of the H.
    EXPECT_NEAR(height, 22, 1);
    // The atlas is asked for the scaled size of 30, not the font size of 40; equal heights mean
    // the glyph is drawn without stretching.
    EXPECT_NEAR(atlas.Find(U'H', 30).height, height, 0.01f);
}

TEST_F(UiQuadBatcherTest, InlineSpritesComeFromTheTextsSpriteSheet) {
    Sprite* coin = MakeSprite(Color::yellow());
    Text* text = MakeText("x<sprite=0>y<sprite=7>", 0, 0, 400, 100, 20);
    text->SetSpriteSheet({Ref<Sprite>(coin)});
    const UiQuadBatcher& result = Build();
    ASSERT_EQ(result.batches().size(), 1u);
    EXPECT_EQ(result.batches()[0].texture.get(), coin);
    ASSERT_EQ(result.vertices().size(), 18u);  // x, the coin, y; sprite 7 does not exist
    // The quad of x takes vertices 0 to 5, so the coin begins at 6 and its upper-right corner is
    // vertex 8.
    const UiVertex& sprite = result.vertices()[6];
    EXPECT_EQ(sprite.mode, UiVertex::SPRITE);
    EXPECT_FLOAT_EQ(result.vertices()[8].x - sprite.x, 20);  // one em wide
}

TEST_F(UiQuadBatcherTest, ItemsWithTheirOwnUvsAreQuadsOfTheirTextureInTheOpenBatch) {
    Sprite* sheet = MakeSprite(Color::white());
    Sprite* other = MakeSprite(Color::blue());
    MakeImage("Panel", canvas->transform(), 0, 0, 540, 960);
    MakeImage("Spark", canvas->transform(), 10, 10, 20, 20);
    MakeImage("Plain", canvas->transform(), 30, 10, 40, 20);
    MakeImage("Icon", canvas->transform(), 60, 10, 100, 50)->SetSprite(sheet);
    MakeImage("Other", canvas->transform(), 110, 10, 150, 50)->SetSprite(other);
    // The steps of Build are spelled out here because the draw list has to be edited between
    // making it and batching it.
    canvas->Refresh();
    std::vector<UIDrawItem> items = rt().FindModule<UIModule>()->BuildDrawList();
    ASSERT_EQ(items.size(), 5u);
    // A sheet tile with v up: lower-left, upper-left, upper-right, lower-right.
    items[1].uvs = std::array<Vector2, 4>{Vector2{0.5f, 0}, Vector2{0.5f, 0.25f}, Vector2{1, 0.25f}, Vector2{1, 0}};
    items[1].texture = Ref<Sprite>(sheet);
    // This item has uvs but no texture.
    items[2].uvs = std::array<Vector2, 4>{};
    batcher.Build(items);

    ASSERT_EQ(batcher.batches().size(), 2u);
    EXPECT_EQ(batcher.batches()[0].texture.get(), sheet);
    // Panel, Spark, Plain and Icon are four quads; Other has a different texture and opens the
    // second batch.
    EXPECT_EQ(batcher.batches()[0].vertexCount, 24u);
    const UiVertex* spark = &batcher.vertices()[6];
    // The four corners become two triangles, lower-left, upper-left, upper-right and lower-left,
    // upper-right, lower-right. v is flipped to 1 - v on the way: 0 becomes 1 and 0.25 becomes
    // 0.75.
    const Vector2 expected[] = {{0.5f, 1}, {0.5f, 0.75f}, {1, 0.75f}, {0.5f, 1}, {1, 0.75f}, {1, 1}};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(spark[i].mode, UiVertex::SPRITE);
        EXPECT_FLOAT_EQ(spark[i].u, expected[i].x) << i;
        EXPECT_FLOAT_EQ(spark[i].v, expected[i].y) << i;
    }
    EXPECT_FLOAT_EQ(spark[0].x, 10);
    EXPECT_FLOAT_EQ(spark[2].y, 20);
    // Without a texture the quad is its colour alone.
    EXPECT_EQ(batcher.vertices()[12].mode, UiVertex::COLOR);
}

TEST_F(UiQuadBatcherTest, WorldSpaceCanvasesComeAfterTheOverlayWithTheirLayer) {
    MakeImage("Hud", canvas->transform(), 0, 0, 10, 10);
    Canvas* world = MakeCanvas("World");
    world->SetRenderMode(RenderMode::WorldSpace);
    world->gameObject().SetLayer(5);
    UITestKit::RectOf(*world).SetSizeDelta({100, 100});
    world->transform().SetPosition({0, 2, 3});
    // A size of 100 at scale 0.01 makes the canvas one world unit wide and high.
    world->transform().SetLocalScale({0.01f, 0.01f, 0.01f});
    MakeImage("Badge", world->transform(), 0, 0, 100, 100);
    MakeText("Boss", 0, 0, 100, 100, 30, &world->transform());
    const UiQuadBatcher& result = Build();
    ASSERT_EQ(result.batches().size(), 2u);
    EXPECT_FALSE(result.batches()[0].worldSpace);
    EXPECT_TRUE(result.batches()[1].worldSpace);
    EXPECT_EQ(result.batches()[1].layer, 5);
    const UiVertex& badge = result.vertices()[result.batches()[1].firstVertex];
    EXPECT_FLOAT_EQ(badge.z, 3);
    // The canvas is centred on y = 2, so its lower edge lies half its height below: 2 - 0.5 = 1.5.
    EXPECT_NEAR(badge.y, 2 - 0.5f * 0.01f * 100, 1e-4f);
}

TEST(UiQuadBatcherFill, ShapesCoverTheFilledPart) {
    struct Case {
        FillMethod method;
        float amount;
        int origin;
        bool clockwise;
        // Both points are in the unit square, with y up. One has to lie inside the filled part and
        // the other outside it, which catches a wrong origin or direction that the area cannot
        // reveal.
        Vector2 shown, hidden;
    } cases[] = {
        {FillMethod::Horizontal, 0.3f, 0, true, {0.2f, 0.5f}, {0.4f, 0.5f}},
        {FillMethod::Horizontal, 0.3f, 1, true, {0.8f, 0.5f}, {0.6f, 0.5f}},
        {FillMethod::Vertical, 0.6f, 0, true, {0.5f, 0.5f}, {0.5f, 0.7f}},
        {FillMethod::Vertical, 0.6f, 1, true, {0.5f, 0.5f}, {0.5f, 0.3f}},
        // From the bottom, clockwise on screen: down, then left.
        {FillMethod::Radial360, 0.25f, 0, true, {0.2f, 0.3f}, {0.8f, 0.3f}},
        {FillMethod::Radial360, 0.25f, 0, false, {0.8f, 0.3f}, {0.2f, 0.3f}},
        {FillMethod::Radial360, 0.75f, 2, true, {0.8f, 0.8f}, {0.3f, 0.9f}},
        {FillMethod::Radial180, 0.5f, 0, true, {0.2f, 0.5f}, {0.8f, 0.5f}},
        {FillMethod::Radial90, 0.5f, 0, true, {0.3f, 0.6f}, {0.6f, 0.3f}},
        {FillMethod::Radial90, 0.5f, 2, false, {0.4f, 0.7f}, {0.7f, 0.4f}},
    };
    for (const Case& c : cases) {
        const auto shape = UiQuadBatcher::FillShape(ImageType::Filled, c.method, c.amount, c.origin, c.clockwise);
        const std::string what = std::string(ToString(c.method)) + " " + std::to_string(c.amount) + " origin " +
                                 std::to_string(c.origin) + (c.clockwise ? " cw" : " ccw");
        // For the radial rows this holds because the amounts were picked where share of angle
        // equals share of area: a quarter turn from the bottom centre covers exactly one quadrant,
        // 0.25. Other radial amounts need not match.
        EXPECT_NEAR(Area(shape), c.amount, 1e-3f) << what;
        EXPECT_TRUE(Covers(shape, c.shown)) << what;
        EXPECT_FALSE(Covers(shape, c.hidden)) << what;
    }
    // Nothing filled gives no triangles at all, a full turn gives the whole square, and an image
    // that is not of the Filled type ignores the amount, here 0.2.
    EXPECT_TRUE(UiQuadBatcher::FillShape(ImageType::Filled, FillMethod::Radial360, 0, 0, true).empty());
    EXPECT_NEAR(Area(UiQuadBatcher::FillShape(ImageType::Filled, FillMethod::Radial360, 1, 0, true)), 1, 1e-4f);
    EXPECT_NEAR(Area(UiQuadBatcher::FillShape(ImageType::Simple, FillMethod::Radial360, 0.2f, 0, true)), 1, 1e-4f);
}

}  // namespace
