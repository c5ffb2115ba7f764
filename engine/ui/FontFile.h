// FontFile: a TrueType file read whole and opened with stb_truetype (its first face): the one
// place that loads the UI's font, for what measures text (Font) and what rasterises it
// (GlyphAtlas). The stb_truetype functions take info() while the file lives.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct stbtt_fontinfo;

namespace Engine {

class FontFile {
public:
    // A file that cannot be read or is not a TrueType font is logged as
    // "[<owner> - Load] ...; <consequence>" and reads as not loaded().
    FontFile(const std::filesystem::path& path, std::string_view owner, std::string_view consequence);
    ~FontFile();
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;

    bool loaded() const { return _info != nullptr; }
    // Only when loaded().
    const stbtt_fontinfo& info() const { return *_info; }

private:
    std::string _bytes;  // stb_truetype reads the face from these
    std::unique_ptr<stbtt_fontinfo> _info;
};

}  // namespace Engine
