// Sprite: an RGBA image the UI draws, read from a PNG file or made in code (solid colour, rounded
// rectangle, circle) for content the project draws itself. Pixels are rows from the top, 8 bits
// per channel, straight alpha. The caller owns the sprite; images refer to it through Ref.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace Engine {

class Sprite : public Object {
public:
    Sprite(int width, int height, std::vector<uint8_t> rgba);

    // nullptr (logged) when the file is missing or not an image.
    static std::unique_ptr<Sprite> LoadPng(const std::filesystem::path& path);
    static std::unique_ptr<Sprite> Solid(int width, int height, Color color);
    // Corners rounded with `radius` pixels, edges anti-aliased over one pixel.
    static std::unique_ptr<Sprite> RoundedRect(int width, int height, float radius, Color color);
    static std::unique_ptr<Sprite> Circle(int diameter, Color color);

    int width() const { return _width; }
    int height() const { return _height; }
    const std::vector<uint8_t>& pixels() const { return _rgba; }
    // Counts changes of the pixels, so a renderer knows when to upload again.
    int version() const { return _version; }
    Color GetPixel(int x, int y) const;

private:
    int _width;
    int _height;
    std::vector<uint8_t> _rgba;
    int _version = 0;
};

}  // namespace Engine
