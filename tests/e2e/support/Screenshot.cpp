/*
 * Decodes one PNG into rows of RGB bytes and turns colour expectations into a process exit code.
 * Main goes through argument, decoding and size before it runs the caller's checks, so those can
 * use fixed coordinates. The checks read single pixels through At and areas through Count, and
 * their failure counts add up to Main's result.
 */
#include "tests/e2e/support/Screenshot.h"

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <cstdio>
#include <cstdlib>

int Screenshot::Main(const char* program, int argc, char** argv, const std::function<int(const Screenshot&)>& checks) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE.png\n", program);
        return 2;
    }
    int width = 0, height = 0, channels = 0;
    // The 3 has stb convert every picture to RGB, which At relies on; `channels` gets the file's
    // own count and is not used.
    Data data(stbi_load(argv[1], &width, &height, &channels, 3), stbi_image_free);
    if (!data) {
        std::fprintf(stderr, "%s: cannot read %s: %s\n", program, argv[1], stbi_failure_reason());
        return 1;
    }
    if (width != WIDTH || height != HEIGHT) {
        std::fprintf(stderr, "%s: expected %d x %d, got %d x %d\n", program, WIDTH, HEIGHT, width, height);
        return 1;
    }
    if (checks(Screenshot(program, std::move(data), width, height)) != 0) return 1;
    std::printf("%s: %s looks right\n", program, argv[1]);
    return 0;
}

Screenshot::Test Screenshot::Near(int rgb, int tolerance) {
    return [=](Pixel p) {
        // 0x3C8DDB splits into 0x3C, 0x8D and 0xDB; with a tolerance of 8, red passes from 52 to
        // 68.
        return std::abs(p.r - (rgb >> 16 & 0xFF)) <= tolerance && std::abs(p.g - (rgb >> 8 & 0xFF)) <= tolerance &&
               std::abs(p.b - (rgb & 0xFF)) <= tolerance;
    };
}

Screenshot::Screenshot(const char* program, Data data, int width, int height)
    : _program(program), _data(std::move(data)), _width(width), _height(height) {}

Screenshot::Pixel Screenshot::At(int x, int y) const {
    // Needs x in [0, width) and y in [0, height). At width 540, (10, 400) is pixel 216010, so its
    // red is byte 648030.
    const size_t index = static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x);
    const unsigned char* p = _data.get() + index * 3;
    return Pixel{p[0], p[1], p[2]};
}

// The right and bottom edges are left out, and an empty area counts 0.
int Screenshot::Count(int x0, int y0, int x1, int y1, const Test& fits) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += fits(At(x, y));
    return n;
}

int Screenshot::FailedPixels(std::span<const PixelCheck> checks) const {
    int failures = 0;
    for (const PixelCheck& c : checks) {
        const Pixel p = At(c.x, c.y);
        if (!c.ok(p)) {
            std::fprintf(stderr, "%s: pixel (%d, %d) should be %s, is #%02X%02X%02X\n", _program.c_str(), c.x, c.y,
                         c.what, p.r, p.g, p.b);
            ++failures;
        }
    }
    return failures;
}

int Screenshot::FailedAreas(std::span<const AreaCheck> checks) const {
    int failures = 0;
    for (const AreaCheck& c : checks) {
        const int found = Count(c.x0, c.y0, c.x1, c.y1, c.fits);
        if (found < c.least) {
            std::fprintf(stderr, "%s: only %d %s (at least %d expected)\n", _program.c_str(), found, c.what, c.least);
            ++failures;
        }
    }
    return failures;
}
