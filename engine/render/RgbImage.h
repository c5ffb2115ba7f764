// RgbImage: 8-bit RGB pixels, rows from the top of the picture down, three bytes a pixel.
#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    bool empty() const { return width <= 0 || height <= 0; }
    const uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 3]; }
};

}  // namespace Engine
