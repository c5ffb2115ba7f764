// dev_overlay_screenshot_check FILE: checks a screenshot of a `--dev` window run of the RenderTest
// scene: the developer overlay's window is drawn at the top left in its background colour with
// text on it, and the scene still shows beside it. Exits non-zero, saying what is wrong, when the
// picture is not right.
#include "tests/e2e/support/Screenshot.h"

using Pixel = Screenshot::Pixel;

int main(int argc, char** argv) {
    return Screenshot::Main("dev_overlay_screenshot_check", argc, argv, [](const Screenshot& shot) {
        // The overlay's window background (DevOverlay::BACKGROUND_RGB).
        const Screenshot::Test background = Screenshot::Near(0x182050, 3);
        const Screenshot::PixelCheck pixels[] = {
            // Empty places inside the overlay's window (below the hierarchy, right of the stats).
            {"the overlay's background #182050", 300, 420, background},
            {"the overlay's background #182050", 60, 480, background},
            {"the overlay's background #182050", 330, 30, background},
            // The scene goes on beside the overlay (the ground, bottom right).
            {"the scene, not the overlay's background", 480, 900, [&background](Pixel p) { return !background(p); }},
        };
        // The frame-rate and draw-call lines are light text on the background.
        const Screenshot::AreaCheck areas[] = {
            {"light overlay text pixels in the stats lines", 12, 30, 240, 66,
             [](Pixel p) { return p.r > 180 && p.g > 180 && p.b > 180; }, 40},
        };
        return shot.FailedPixels(pixels) + shot.FailedAreas(areas);
    });
}
