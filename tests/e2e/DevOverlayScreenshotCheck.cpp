// dev_overlay_screenshot_check FILE: checks a screenshot of a `--dev` window run of the RenderTest
// scene: the developer overlay's window is drawn at the top left in its background colour with
// text on it, and the scene still shows beside it. Exits non-zero, saying what is wrong, when the
// picture is not right.
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {

struct ImageFree {
    void operator()(unsigned char* data) const { stbi_image_free(data); }
};

// The overlay's window background (DevOverlay::BACKGROUND_RGB).
constexpr int kBackground[3] = {24, 32, 80};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: dev_overlay_screenshot_check FILE.png\n", stderr);
        return 2;
    }
    int width = 0, height = 0, channels = 0;
    std::unique_ptr<unsigned char, ImageFree> data(stbi_load(argv[1], &width, &height, &channels, 3));
    if (!data) {
        std::fprintf(stderr, "dev_overlay_screenshot_check: cannot read %s: %s\n", argv[1], stbi_failure_reason());
        return 1;
    }
    if (width != 540 || height != 960) {
        std::fprintf(stderr, "dev_overlay_screenshot_check: expected 540 x 960, got %d x %d\n", width, height);
        return 1;
    }
    const auto at = [&](int x, int y) { return data.get() + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3; };
    const auto isBackground = [&](int x, int y) {
        const unsigned char* p = at(x, y);
        for (int c = 0; c < 3; ++c)
            if (std::abs(p[c] - kBackground[c]) > 3) return false;
        return true;
    };
    int failures = 0;
    // Empty places inside the overlay's window (below the hierarchy, right of the stats).
    for (const auto& [x, y] : {std::pair{300, 420}, std::pair{60, 480}, std::pair{330, 30}}) {
        if (!isBackground(x, y)) {
            const unsigned char* p = at(x, y);
            std::fprintf(stderr, "dev_overlay_screenshot_check: (%d, %d) is %d %d %d, not the overlay's background\n", x, y, p[0], p[1],
                         p[2]);
            ++failures;
        }
    }
    // The frame-rate and draw-call lines are light text on the background.
    int light = 0;
    for (int y = 30; y < 66; ++y)
        for (int x = 12; x < 240; ++x) {
            const unsigned char* p = at(x, y);
            if (p[0] > 180 && p[1] > 180 && p[2] > 180) ++light;
        }
    if (light < 40) {
        std::fprintf(stderr, "dev_overlay_screenshot_check: no overlay text in the stats lines (%d light pixels)\n", light);
        ++failures;
    }
    // The scene goes on beside the overlay (the ground, bottom right).
    if (isBackground(480, 900)) {
        std::fputs("dev_overlay_screenshot_check: the overlay covers the scene\n", stderr);
        ++failures;
    }
    if (failures == 0) std::puts("dev_overlay_screenshot_check: the overlay is drawn");
    return failures == 0 ? 0 : 1;
}
