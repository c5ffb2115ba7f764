// Screenshot: a PNG the game wrote with --screenshot, read for the screenshot checker programs,
// with the checks they make on it: single pixels, and counts of fitting pixels over an area.
// Every failed check is said on stderr under the program's name.
//
//   int main(int argc, char** argv) {
//       return Screenshot::Main("my_check", argc, argv, [](const Screenshot& shot) {
//           const Screenshot::PixelCheck pixels[] = {{"sky", 270, 40, Screenshot::Near(0x8CC3F0, 6)}};
//           return shot.FailedPixels(pixels);
//       });
//   }
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

class Screenshot {
public:
    struct Pixel {
        int r, g, b;
    };
    using Test = std::function<bool(Pixel)>;
    struct PixelCheck {
        const char* what;
        int x, y;
        Test ok;
    };
    // At least `least` pixels of the area [x0, x1) x [y0, y1) pass `fits`.
    struct AreaCheck {
        const char* what;
        int x0, y0, x1, y1;
        Test fits;
        int least;
    };

    // The size of the desktop window every checked scene is drawn in.
    static constexpr int WIDTH = 540, HEIGHT = 960;

    // Reads the one FILE.png argument (exit 2 without it, 1 when it cannot be read or is not of
    // the window's size), then exits with 1 when `checks` counts any failure, else 0.
    static int Main(const char* program, int argc, char** argv, const std::function<int(const Screenshot&)>& checks);

    // Within `tolerance` of #RRGGBB on every channel.
    static Test Near(int rgb, int tolerance);

    int width() const { return _width; }
    int height() const { return _height; }
    Pixel At(int x, int y) const;
    int Count(int x0, int y0, int x1, int y1, const Test& fits) const;

    // How many of the checks failed, each said on stderr.
    int FailedPixels(std::span<const PixelCheck> checks) const;
    int FailedAreas(std::span<const AreaCheck> checks) const;

private:
    using Data = std::unique_ptr<unsigned char, void (*)(void*)>;
    Screenshot(const char* program, Data data, int width, int height);

    std::string _program;
    Data _data;
    int _width, _height;
};
