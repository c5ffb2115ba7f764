/*
 * Makes RGBA images, either decoded from PNG bytes in memory or drawn by Shape, and reads single
 * pixels back. Solid, RoundedRect and Circle differ only in the size and corner radius they pass
 * to Shape. Every image goes through the constructor, which makes the buffer match the size that
 * GetPixel's index relies on.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"
#include "engine/math/Mathf.h"

namespace Engine {

namespace {
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); }

// Coverage of a pixel centre by a rounded rectangle, from its signed distance to the edge.
std::unique_ptr<Sprite> Shape(int width, int height, float radius, Color color) {
    // A size of zero or less becomes one pixel, so a drawn sprite has at least one pixel.
    width = std::max(1, width);
    height = std::max(1, height);
    // Opposite corners must not overlap, so the radius stops at half the shorter side: 30 on a 100
    // x 40 shape becomes 20.
    radius = std::clamp(radius, 0.0f, 0.5f * static_cast<float>(std::min(width, height)));
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    const float hw = 0.5f * static_cast<float>(width), hh = 0.5f * static_cast<float>(height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // px and py tell how far the pixel centre lies beyond the rectangle left when the
            // radius is taken off each side; negative means within it.
            const float px = std::abs(static_cast<float>(x) + 0.5f - hw) - (hw - radius);
            const float py = std::abs(static_cast<float>(y) + 0.5f - hh) - (hh - radius);
            const float outside = std::hypot(std::max(px, 0.0f), std::max(py, 0.0f)) + std::min(std::max(px, py), 0.0f);
            // In a circle of diameter 10, pixel (0, 4) has px 4.5 and py 0.5, so it lies 4.53 out
            // and gets 5 - 4.53 + 0.5 = 0.97. Pixel (0, 0) lies 6.36 out and gets 0.
            const float coverage = Mathf::Clamp01(radius - outside + 0.5f);
            uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            p[0] = ToByte(color.r);
            p[1] = ToByte(color.g);
            p[2] = ToByte(color.b);
            // Coverage scales alpha alone, as the colour channels are not premultiplied.
            p[3] = ToByte(color.a * coverage);
        }
    return std::make_unique<Sprite>(width, height, std::move(rgba));
}
}  // namespace

Sprite::Sprite(int width, int height, std::vector<uint8_t> rgba)
    : _width(width), _height(height), _rgba(std::move(rgba)) {
    // A short buffer is filled up with transparent black and a long one is cut; a negative size
    // counts as 0.
    _rgba.resize(static_cast<size_t>(std::max(0, width)) * std::max(0, height) * 4);
}

std::unique_ptr<Sprite> Sprite::LoadPng(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = AtomicFile::Read(path);
    if (!bytes) {
        Debug::LogError("[Sprite - LoadPng] cannot read '" + path.string() + "'.");
        return nullptr;
    }
    int w = 0, h = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds; channels receives the file's own count.
    stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes->data()),
                                          static_cast<int>(bytes->size()), &w, &h, &channels, 4);
    if (!data) {
        Debug::LogError("[Sprite - LoadPng] '" + path.string() + "' is not a PNG image.");
        return nullptr;
    }
    // The pixels are copied so that stb's buffer can be released at once.
    std::vector<uint8_t> rgba(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    auto sprite = std::make_unique<Sprite>(w, h, std::move(rgba));
    // The name is the file name without folder or extension; SpriteSheet::Cut builds its sprites'
    // names on it.
    sprite->SetName(path.stem().string());
    return sprite;
}

std::unique_ptr<Sprite> Sprite::Solid(int width, int height, Color color) { return Shape(width, height, 0, color); }

std::unique_ptr<Sprite> Sprite::RoundedRect(int width, int height, float radius, Color color) {
    return Shape(width, height, radius, color);
}

std::unique_ptr<Sprite> Sprite::Circle(int diameter, Color color) {
    return Shape(diameter, diameter, 0.5f * static_cast<float>(diameter), color);
}

Color Sprite::GetPixel(int x, int y) const {
    // Coordinates outside the image read as transparent black.
    if (x < 0 || y < 0 || x >= _width || y >= _height) return {0, 0, 0, 0};
    const uint8_t* p = &_rgba[(static_cast<size_t>(y) * _width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

}  // namespace Engine
