// Font: a TrueType face measured through stb_truetype: glyph advances, kerning and line metrics
// in pixels for a font size (the em height). The UI's default face is DejaVu Sans, shared by the
// engine instance's services.
#pragma once

#include <filesystem>

#include "engine/ui/FontFile.h"

namespace Engine {

class Font {
public:
    static constexpr const char* DEFAULT_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // The default face; loaded on first use (an error is logged once when it cannot be).
    Font();
    explicit Font(const std::filesystem::path& path);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    static const Font& Default();

    bool loaded() const { return _file.loaded(); }
    // Horizontal advance of a code point, kerning with the previous one (0: none) included.
    float Advance(char32_t codepoint, char32_t previous, float fontSize) const;
    float Ascent(float fontSize) const;
    float Descent(float fontSize) const;  // negative, below the baseline
    float LineHeight(float fontSize) const;

private:
    FontFile _file;
    int _ascent = 0, _descent = 0, _lineGap = 0;  // font units
};

}  // namespace Engine
