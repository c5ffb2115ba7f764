// screenshot_check FILE: checks a screenshot of the RenderTest scene at known pixels: the sky
// (the camera's clear colour), the lit ground, the red block in front and the instanced
// primitives behind it, the block's shadow on the ground, the see-through block blended over the
// red one, the outlines' colour around the bench and the front row, the checker texture and the
// bench's two materials, the overlay panel's two lines of text, the particle burst and the
// world-space label. Exits non-zero, saying what is wrong, when the picture is not right.
#include <cstdlib>

#include "tests/e2e/support/Screenshot.h"

using Pixel = Screenshot::Pixel;

int main(int argc, char** argv) {
    return Screenshot::Main("screenshot_check", argc, argv, [](const Screenshot& shot) {
        const Screenshot::PixelCheck pixels[] = {
            {"sky (clear colour #8CC3F0)", 270, 40, Screenshot::Near(0x8CC3F0, 6)},
            {"lit green ground", 270, 900, [](Pixel p) { return p.g > p.r + 30 && p.g > p.b + 30 && p.g > 0x70; }},
            {"lit green ground", 40, 930, [](Pixel p) { return p.g > p.r + 30 && p.g > p.b + 30 && p.g > 0x70; }},
            {"red block", 270, 600, [](Pixel p) { return p.r > 0xA0 && p.r > p.g + 100 && p.r > p.b + 100; }},
            // Shadow strength 0.8 leaves ambient light and a fifth of the sun: about half the lit green.
            {"ground in the red block's shadow (green, half as bright as lit ground)", 150, 605,
             [&shot](Pixel p) { return p.g > p.r + 15 && p.g > p.b + 15 && p.g * 10 < shot.At(270, 900).g * 7 && p.g > 0x30; }},
            // The pale see-through block (alpha 0.35) over the red one: red shows through, lightened.
            {"see-through block over the red block (pink)", 330, 620,
             [](Pixel p) { return p.r > 0xA0 && p.g > 0x50 && p.b > 0x50 && p.r > p.g + 40 && p.g < 0xA0; }},
            // The overlay panel (#1E2A3A) and its white text, drawn at the canvas scaler's 0.75 scale.
            {"overlay panel (#1E2A3A)", 20, 65, Screenshot::Near(0x1E2A3A, 0)},
            {"white stroke of the 'l' in \"Slime RenderTest\"", 120, 92, [](Pixel p) { return p.r > 0xF0 && p.g > 0xF0 && p.b > 0xF0; }},
            {"white stroke of the 'I' in \"UI, text, particles\"", 114, 140, [](Pixel p) { return p.r > 0xF0 && p.g > 0xF0 && p.b > 0xF0; }},
        };
        const auto magenta = [](Pixel p) { return p.r > 200 && p.b > 200 && p.g < 90; };
        const Screenshot::AreaCheck areas[] = {
            // The field of primitives behind the block shows every material colour.
            {"blue pixels among the primitives", 0, 200, shot.width(), 470, [](Pixel p) { return p.b > 0x90 && p.b > p.r + 60 && p.b > p.g + 30; }, 500},
            {"yellow pixels among the primitives", 0, 200, shot.width(), 470, [](Pixel p) { return p.r > 0xA0 && p.g > 0x80 && p.b < 0x60; }, 500},
            {"white pixels among the primitives", 0, 200, shot.width(), 470, [](Pixel p) { return p.r > 0xC0 && p.g > 0xC0 && p.b > 0xC0; }, 500},
            {"outline (#FF00FF) pixels around the bench", 370, 510, 515, 610, magenta, 300},
            {"outline (#FF00FF) pixels around the front row", 0, 380, 540, 480, magenta, 250},
            {"brown wood pixels of the bench", 370, 510, 515, 610, [](Pixel p) { return p.r > p.g + 30 && p.g > p.b + 10 && p.r > 90 && p.r < 220; }, 400},
            {"grey metal pixels of the bench (its second submesh)", 370, 510, 515, 610,
             [](Pixel p) { return std::abs(p.r - p.g) < 12 && p.b >= p.g && p.b - p.r < 30 && p.r > 30 && p.r < 110; }, 200},
            {"white checker texels", 0, 640, 150, 860, [](Pixel p) { return p.r > 190 && p.g > 190 && p.b > 190; }, 2000},
            {"blue checker texels", 0, 640, 150, 860, [](Pixel p) { return p.b > 100 && p.r < 80 && p.g < 80; }, 2000},
            {"white text pixels on the panel's first line", 15, 76, 525, 108, [](Pixel p) { return p.r > 0xE0 && p.g > 0xE0 && p.b > 0xE0; }, 1500},
            {"white text pixels on the panel's second line", 15, 125, 525, 165, [](Pixel p) { return p.r > 0xE0 && p.g > 0xE0 && p.b > 0xE0; }, 1500},
            // Between the lines nothing but the panel: a stray or misplaced glyph shows here.
            {"panel pixels between the two lines of text (all of them)", 16, 110, 525, 123, Screenshot::Near(0x1E2A3A, 0),
             (525 - 16) * (123 - 110)},
            {"orange (#FF8C1A) particle pixels of the burst", 390, 770, 540, 940,
             [](Pixel p) { return p.r > 0xE0 && p.g > 0x60 && p.g < 0xB0 && p.b < 0x50; }, 3000},
            // The world-space canvas on the ground: a yellow (#FFE14D) panel with dark (#202020) text.
            {"yellow panel pixels of the world-space label", 155, 825, 355, 885,
             [](Pixel p) { return p.r > 0xF0 && p.g > 0xD0 && p.b > 0x30 && p.b < 0x70; }, 4500},
            {"dark text pixels on the world-space label", 155, 825, 355, 885, [](Pixel p) { return p.r < 0x40 && p.g < 0x40 && p.b < 0x40; }, 500},
        };
        return shot.FailedPixels(pixels) + shot.FailedAreas(areas);
    });
}
