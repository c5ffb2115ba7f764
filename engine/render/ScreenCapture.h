// ScreenCapture: pictures of the screen as the renderer drew it. The window's renderer reads each
// finished frame back while the render module keeps the last frame (SetKeepLastFrame); headless
// runs draw nothing, so there is no frame to capture there.
//
//   ScreenCapture::SetKeepLastFrame(true);
//   ... frames ...
//   ScreenCapture::WritePng(ScreenCapture::LastFrame(), "shot.png");
#pragma once

#include <filesystem>

#include "engine/render/RgbImage.h"

namespace Engine {

class ScreenCapture {
public:
    static void SetKeepLastFrame(bool keep);
    // The last frame drawn; empty when none was kept.
    static RgbImage LastFrame();
    // Writes the last frame; false (logged) when there is none or the file cannot be written.
    static bool CaptureScreenshot(const std::filesystem::path& file);
    static bool WritePng(const RgbImage& image, const std::filesystem::path& file);
};

}  // namespace Engine
