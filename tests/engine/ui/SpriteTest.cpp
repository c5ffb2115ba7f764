/*
 * Sprites are made in code or read from PNG files, then checked pixel by pixel for colour and
 * coverage. The macro defined below makes the stb header emit its function bodies here, which may
 * happen in just one source file of a program; SpriteSheetTest.cpp includes the same header for
 * the declarations alone.
 */
#include <gtest/gtest.h>

#include <fstream>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "engine/ui/Sprite.h"
#include "tests/support/RuntimeFixture.h"

using namespace Engine;

class SpriteTest : public RuntimeFixture {};

TEST_F(SpriteTest, ShapesMadeInCode) {
    rt();
    const auto solid = Sprite::Solid(4, 2, {1, 0, 0, 1});
    EXPECT_EQ(solid->width(), 4);
    EXPECT_EQ(solid->GetPixel(3, 1), (Color{1, 0, 0, 1}));

    const auto rounded = Sprite::RoundedRect(40, 20, 8, Color::white());
    EXPECT_FLOAT_EQ(rounded->GetPixel(0, 0).a, 0);    // the corner is cut away
    EXPECT_FLOAT_EQ(rounded->GetPixel(20, 10).a, 1);  // the middle is solid
    EXPECT_FLOAT_EQ(rounded->GetPixel(20, 0).a, 1);   // a straight edge is full
    // The corner's circle is centred on (8, 8) with radius 8. This pixel's outer corner lies 8.49
    // away and its inner corner 7.07, so the curve passes through it.
    const float edge = rounded->GetPixel(2, 2).a;     // on the curve: partly covered
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, 1);

    const auto circle = Sprite::Circle(32, {0, 0, 1, 0.5f});
    EXPECT_FLOAT_EQ(circle->GetPixel(0, 0).a, 0);
    // Half opacity falls between two 8-bit steps (127.5 of 255), hence the tolerance of one step.
    EXPECT_NEAR(circle->GetPixel(16, 16).a, 0.5f, 1.0f / 255);
    EXPECT_FLOAT_EQ(circle->GetPixel(31, 16).a, circle->GetPixel(0, 16).a);
    // Outside the 32 x 32 image a read gives transparent black.
    EXPECT_EQ(circle->GetPixel(40, 0), (Color{0, 0, 0, 0}));
}

TEST_F(SpriteTest, LoadsPngsAndRejectsOtherFiles) {
    rt();
    const auto path = dataDir() / "icon.png";
    const unsigned char pixels[] = {255, 0, 0, 255, 0, 255, 0, 128};
    ASSERT_NE(stbi_write_png(path.c_str(), 2, 1, 4, pixels, 8), 0);
    const auto sprite = Sprite::LoadPng(path);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name(), "icon");
    EXPECT_EQ(sprite->width(), 2);
    EXPECT_EQ(sprite->height(), 1);
    EXPECT_NEAR(sprite->GetPixel(1, 0).a, 128.0f / 255, 1e-6f);

    EXPECT_EQ(Sprite::LoadPng(dataDir() / "missing.png"), nullptr);
    // The extension is right but the content is not, so the rejection has to come from decoding.
    std::ofstream(dataDir() / "text.png") << "not an image";
    EXPECT_EQ(Sprite::LoadPng(dataDir() / "text.png"), nullptr);
    EXPECT_EQ(errors().size(), 2u);
}
