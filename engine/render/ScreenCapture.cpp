/*
 * Reads the last frame kept by the current RenderModule and writes images as PNG files.
 * CaptureScreenshot takes a copy through LastFrame and hands it to WritePng, which encodes into
 * memory first and touches the disk only once that has worked. Keeping must be on before a frame
 * is drawn for that frame to be captured.
 */
#include "engine/render/ScreenCapture.h"

#include <stb/stb_image_write.h>

#include <string>
#include <system_error>

#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"
#include "engine/render/RenderModule.h"

namespace Engine {

namespace {

// stb may deliver the PNG in several pieces, so each call appends to the string behind context.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::string*>(context);
    out->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

}  // namespace

void ScreenCapture::SetKeepLastFrame(bool keep) {
    if (RenderModule* module = RenderModule::Find()) module->SetKeepLastFrame(keep);
}

RgbImage ScreenCapture::LastFrame() {
    const RenderModule* module = RenderModule::Find();
    return module ? module->lastFrame() : RgbImage{};
}

bool ScreenCapture::CaptureScreenshot(const std::filesystem::path& file) {
    const RgbImage image = LastFrame();
    if (image.empty()) {
        Debug::LogError("[ScreenCapture] no frame was drawn to capture (headless runs draw nothing)");
        return false;
    }
    return WritePng(image, file);
}

bool ScreenCapture::WritePng(const RgbImage& image, const std::filesystem::path& file) {
    // Checked before encoding because stb cannot tell how long the buffer is: a 4 by 2 image needs
    // 24 bytes.
    if (image.empty() || image.pixels.size() < static_cast<size_t>(image.width) * image.height * 3) {
        Debug::LogError("[ScreenCapture] the image is empty");
        return false;
    }
    std::string png;
    if (!stbi_write_png_to_func(AppendBytes, &png, image.width, image.height, 3, image.pixels.data(), image.width * 3)) {
        Debug::LogError("[ScreenCapture] cannot encode the image");
        return false;
    }
    // An error from making the directories is not reported here; it shows as a failed write below.
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (!AtomicFile::Write(file, png)) {
        Debug::LogError("[ScreenCapture] cannot write " + file.string());
        return false;
    }
    return true;
}

}  // namespace Engine
