// screenshot_check FILE: checks a screenshot of the RenderTest scene at known pixels: the sky
// (the camera's clear colour), the lit ground, the red block in front and the instanced
// primitives behind it. Exits non-zero, saying which pixel is wrong, when the picture is not right.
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
        {"lit green ground", 40, 700, [](Pixel p) { return p.g > p.r + 30 && p.g > p.b + 30 && p.g > 0x70; }},
        {"red block", 270, 600, [](Pixel p) { return p.r > 0xA0 && p.r > p.g + 100 && p.r > p.b + 100; }},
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
    if (failures == 0) std::printf("screenshot_check: %s looks right\n", argv[1]);
    return failures == 0 ? 0 : 1;
}
