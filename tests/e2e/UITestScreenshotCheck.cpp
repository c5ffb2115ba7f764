// ui_screenshot_check FILE: checks a screenshot of the UITest scene (540 x 960, the 720 x 1280
// reference layout at three quarters) at known pixels: the canvas background, a button and the
// disabled one, the toggle's check mark, the slider's fill, the input field, the first row of the
// scroll list and the mask cutting the list off, icons of the icon row, the inline sprite in the
// text, and the panel under the half-alpha canvas group. Exits non-zero, saying what is wrong,
// when the picture is not right.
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

// Within `tolerance` of #RRGGBB on every channel.
std::function<bool(Pixel)> Near(int rgb, int tolerance = 8) {
    return [=](Pixel p) {
        return std::abs(p.r - (rgb >> 16 & 0xFF)) <= tolerance && std::abs(p.g - (rgb >> 8 & 0xFF)) <= tolerance &&
               std::abs(p.b - (rgb & 0xFF)) <= tolerance;
    };
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: ui_screenshot_check FILE.png\n", stderr);
        return 2;
    }
    int width = 0, height = 0, channels = 0;
    std::unique_ptr<unsigned char, ImageFree> data(stbi_load(argv[1], &width, &height, &channels, 3));
    if (!data) {
        std::fprintf(stderr, "ui_screenshot_check: cannot read %s: %s\n", argv[1], stbi_failure_reason());
        return 1;
    }
    if (width != 540 || height != 960) {
        std::fprintf(stderr, "ui_screenshot_check: expected 540 x 960, got %d x %d\n", width, height);
        return 1;
    }
    auto at = [&](int x, int y) {
        const unsigned char* p = data.get() + (static_cast<size_t>(y) * width + x) * 3;
        return Pixel{p[0], p[1], p[2]};
    };
    // Screen pixels from the top-left: reference units times 0.75.
    struct Check {
        const char* what;
        int x, y;
        std::function<bool(Pixel)> ok;
    } checks[] = {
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
    int failures = 0;
    for (const Check& c : checks) {
        const Pixel p = at(c.x, c.y);
        if (!c.ok(p)) {
            std::fprintf(stderr, "ui_screenshot_check: pixel (%d, %d) should be %s, is #%02X%02X%02X\n", c.x, c.y, c.what,
                         p.r, p.g, p.b);
            ++failures;
        }
    }
    // Counted over a band: light text on the panels, and the coin drawn inside the inline text.
    const auto count = [&](int y0, int y1, const std::function<bool(Pixel)>& ok) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < width; ++x) n += ok(at(x, y));
        return n;
    };
    const int textPixels = count(735, 770, [](Pixel p) { return p.r > 0xC0 && p.g > 0xC0 && p.b > 0xC0; });
    const int inlineCoin = count(821, 866, [](Pixel p) { return p.r > 0xE0 && p.g > 0xA0 && p.b < 0x80; });
    if (textPixels < 200) {
        std::fprintf(stderr, "ui_screenshot_check: only %d light text pixels in the medium text\n", textPixels);
        ++failures;
    }
    if (inlineCoin < 40) {
        std::fprintf(stderr, "ui_screenshot_check: only %d coin pixels in the text with inline sprites\n", inlineCoin);
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
