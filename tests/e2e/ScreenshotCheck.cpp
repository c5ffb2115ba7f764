// screenshot_check FILE: checks a screenshot of the RenderTest scene at known pixels: the sky
// (the camera's clear colour), the lit ground, the red block in front and the instanced
// primitives behind it, the block's shadow on the ground, the see-through block blended over the
// red one, the outlines' colour around the bench and the front row, the checker texture and the
// bench's two materials, the overlay panel's two lines of text, the particle burst and the
// world-space label. Exits non-zero, saying what is wrong, when the picture is not right.
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

struct Pixel {
    int r, g, b;
};

struct ImageFree {
    void operator()(unsigned char* data) const { stbi_image_free(data); }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: screenshot_check FILE.png\n", stderr);
        return 2;
    }
    int width = 0, height = 0, channels = 0;
    std::unique_ptr<unsigned char, ImageFree> data(stbi_load(argv[1], &width, &height, &channels, 3));
    if (!data) {
        std::fprintf(stderr, "screenshot_check: cannot read %s: %s\n", argv[1], stbi_failure_reason());
        return 1;
    }
    if (width != 540 || height != 960) {
        std::fprintf(stderr, "screenshot_check: expected 540 x 960, got %d x %d\n", width, height);
        return 1;
    }
    auto at = [&](int x, int y) {
        const unsigned char* p = data.get() + (static_cast<size_t>(y) * width + x) * 3;
        return Pixel{p[0], p[1], p[2]};
    };
    struct Check {
        const char* what;
        int x, y;
        std::function<bool(Pixel)> ok;
    } checks[] = {
        {"sky (clear colour #8CC3F0)", 270, 40, [](Pixel p) { return std::abs(p.r - 0x8C) <= 6 && std::abs(p.g - 0xC3) <= 6 && std::abs(p.b - 0xF0) <= 6; }},
        {"lit green ground", 270, 900, [](Pixel p) { return p.g > p.r + 30 && p.g > p.b + 30 && p.g > 0x70; }},
        {"lit green ground", 40, 930, [](Pixel p) { return p.g > p.r + 30 && p.g > p.b + 30 && p.g > 0x70; }},
        {"red block", 270, 600, [](Pixel p) { return p.r > 0xA0 && p.r > p.g + 100 && p.r > p.b + 100; }},
        // Shadow strength 0.8 leaves ambient light and a fifth of the sun: about half the lit green.
        {"ground in the red block's shadow (green, half as bright as lit ground)", 150, 605,
         [&](Pixel p) { return p.g > p.r + 15 && p.g > p.b + 15 && p.g * 10 < at(270, 900).g * 7 && p.g > 0x30; }},
        // The pale see-through block (alpha 0.35) over the red one: red shows through, lightened.
        {"see-through block over the red block (pink)", 330, 620,
         [](Pixel p) { return p.r > 0xA0 && p.g > 0x50 && p.b > 0x50 && p.r > p.g + 40 && p.g < 0xA0; }},
        // The overlay panel (#1E2A3A) and its white text, drawn at the canvas scaler's 0.75 scale.
        {"overlay panel (#1E2A3A)", 20, 65, [](Pixel p) { return p.r == 0x1E && p.g == 0x2A && p.b == 0x3A; }},
        {"white stroke of the 'l' in \"Slime RenderTest\"", 120, 92, [](Pixel p) { return p.r > 0xF0 && p.g > 0xF0 && p.b > 0xF0; }},
        {"white stroke of the 'I' in \"UI, text, particles\"", 114, 140, [](Pixel p) { return p.r > 0xF0 && p.g > 0xF0 && p.b > 0xF0; }},
    };
    int failures = 0;
    for (const Check& c : checks) {
        const Pixel p = at(c.x, c.y);
        if (!c.ok(p)) {
            std::fprintf(stderr, "screenshot_check: pixel (%d, %d) should be %s, is #%02X%02X%02X\n", c.x, c.y, c.what, p.r, p.g, p.b);
            ++failures;
        }
    }
    // The field of primitives behind the block shows every material colour.
    int blue = 0, yellow = 0, white = 0;
    for (int y = 200; y < 470; ++y)
        for (int x = 0; x < width; ++x) {
            const Pixel p = at(x, y);
            blue += p.b > 0x90 && p.b > p.r + 60 && p.b > p.g + 30;
            yellow += p.r > 0xA0 && p.g > 0x80 && p.b < 0x60;
            white += p.r > 0xC0 && p.g > 0xC0 && p.b > 0xC0;
        }
    for (auto [name, count] : {std::pair{"blue", blue}, std::pair{"yellow", yellow}, std::pair{"white", white}})
        if (count < 500) {
            std::fprintf(stderr, "screenshot_check: only %d %s pixels among the primitives\n", count, name);
            ++failures;
        }
    auto count = [&](int x0, int y0, int x1, int y1, auto&& fits) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += fits(at(x, y));
        return n;
    };
    auto magenta = [](Pixel p) { return p.r > 200 && p.b > 200 && p.g < 90; };
    struct Area {
        const char* what;
        int found, least;
    } areas[] = {
        {"outline (#FF00FF) pixels around the bench", count(370, 510, 515, 610, magenta), 300},
        {"outline (#FF00FF) pixels around the front row", count(0, 380, 540, 480, magenta), 250},
        {"brown wood pixels of the bench", count(370, 510, 515, 610, [](Pixel p) { return p.r > p.g + 30 && p.g > p.b + 10 && p.r > 90 && p.r < 220; }), 400},
        {"grey metal pixels of the bench (its second submesh)",
         count(370, 510, 515, 610, [](Pixel p) { return std::abs(p.r - p.g) < 12 && p.b >= p.g && p.b - p.r < 30 && p.r > 30 && p.r < 110; }), 200},
        {"white checker texels", count(0, 640, 150, 860, [](Pixel p) { return p.r > 190 && p.g > 190 && p.b > 190; }), 2000},
        {"blue checker texels", count(0, 640, 150, 860, [](Pixel p) { return p.b > 100 && p.r < 80 && p.g < 80; }), 2000},
        {"white text pixels on the panel's first line", count(15, 76, 525, 108, [](Pixel p) { return p.r > 0xE0 && p.g > 0xE0 && p.b > 0xE0; }), 1500},
        {"white text pixels on the panel's second line", count(15, 125, 525, 165, [](Pixel p) { return p.r > 0xE0 && p.g > 0xE0 && p.b > 0xE0; }), 1500},
        // Between the lines nothing but the panel: a stray or misplaced glyph shows here.
        {"panel pixels between the two lines of text (all of them)",
         count(16, 110, 525, 123, [](Pixel p) { return p.r == 0x1E && p.g == 0x2A && p.b == 0x3A; }), (525 - 16) * (123 - 110)},
        {"orange (#FF8C1A) particle pixels of the burst", count(390, 770, 540, 940, [](Pixel p) { return p.r > 0xE0 && p.g > 0x60 && p.g < 0xB0 && p.b < 0x50; }), 3000},
        // The world-space canvas on the ground: a yellow (#FFE14D) panel with dark (#202020) text.
        {"yellow panel pixels of the world-space label", count(155, 825, 355, 885, [](Pixel p) { return p.r > 0xF0 && p.g > 0xD0 && p.b > 0x30 && p.b < 0x70; }), 4500},
        {"dark text pixels on the world-space label", count(155, 825, 355, 885, [](Pixel p) { return p.r < 0x40 && p.g < 0x40 && p.b < 0x40; }), 500},
    };
    for (const Area& a : areas)
        if (a.found < a.least) {
            std::fprintf(stderr, "screenshot_check: only %d %s (at least %d expected)\n", a.found, a.what, a.least);
            ++failures;
        }
    if (failures == 0) std::printf("screenshot_check: %s looks right\n", argv[1]);
    return failures == 0 ? 0 : 1;
}
