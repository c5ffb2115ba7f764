// ui_screenshot_check FILE: checks a screenshot of the UITest scene (540 x 960, the 720 x 1280
// reference layout at three quarters) at known pixels: the canvas background, a button and the
// disabled one, the toggle's check mark, the slider's fill, the input field, the first row of the
// scroll list and the mask cutting the list off, icons of the icon row, the inline sprite in the
// text, and the panel under the half-alpha canvas group. Exits non-zero, saying what is wrong,
// when the picture is not right.
#include "tests/e2e/support/Screenshot.h"

using Pixel = Screenshot::Pixel;

namespace {

// Flat UI colours come through within 8 per channel; blends get a tolerance of their own.
Screenshot::Test Near(int rgb, int tolerance = 8) { return Screenshot::Near(rgb, tolerance); }

}  // namespace

int main(int argc, char** argv) {
    return Screenshot::Main("ui_screenshot_check", argc, argv, [](const Screenshot& shot) {
        // Screen pixels from the top-left: reference units times 0.75.
        const Screenshot::PixelCheck pixels[] = {
            {"canvas background #1E2A40", 10, 400, Near(0x1E2A40)},
            {"button #3C8DDB", 40, 83, Near(0x3C8DDB)},
            {"disabled button (the button's blue, dimmed)", 300, 83,
             [](Pixel p) { return p.b > p.r + 40 && p.b < 0xC0 && p.b > 0x60; }},
            {"toggle check mark #F5A623", 52, 180, Near(0xF5A623)},
            {"slider fill #F5A623", 300, 180, Near(0xF5A623)},
            {"slider track, past the value", 480, 180, Near(0x1B2233)},
            {"input field #F2F4F8", 487, 232, Near(0xF2F4F8)},
            {"first row of the list #34476A", 225, 330, Near(0x34476A)},
            {"background under the list's mask", 150, 612, Near(0x1E2A40)},
            {"coin icon", 97, 652, [](Pixel p) { return p.r > 0xE0 && p.g > 0xA0 && p.b < 0x80; }},
            {"heart icon", 303, 652, [](Pixel p) { return p.r > 0xB0 && p.g < 0x60 && p.b < 0x80; }},
            {"half-alpha panel (#3C8DDB over #1E2A40)", 45, 885, Near(0x2D5B8D, 10)},
        };
        // Counted over a band: light text on the panels, and the coin drawn inside the inline text.
        const Screenshot::AreaCheck areas[] = {
            {"light text pixels in the medium text", 0, 735, shot.width(), 770,
             [](Pixel p) { return p.r > 0xC0 && p.g > 0xC0 && p.b > 0xC0; }, 200},
            {"coin pixels in the text with inline sprites", 0, 821, shot.width(), 866,
             [](Pixel p) { return p.r > 0xE0 && p.g > 0xA0 && p.b < 0x80; }, 40},
        };
        return shot.FailedPixels(pixels) + shot.FailedAreas(areas);
    });
}
