/*
 * Measures text in pixels from one opened font file. Vertical metrics are read once at
 * construction and kept in font units; each query scales them to the requested size. Without a
 * loaded font the measurements are 0.
 */
#include "engine/ui/Font.h"

#include <stb/stb_truetype.h>

#include "engine/core/Runtime.h"

namespace Engine {

Font::Font() : Font(DEFAULT_PATH) {}

Font::Font(const std::filesystem::path& path) : _file(path, "Font", "texts measure as empty.") {
    if (_file.loaded()) stbtt_GetFontVMetrics(&_file.info(), &_ascent, &_descent, &_lineGap);
}

// Comes from the current runtime's services, so callers share one face.
const Font& Font::Default() { return Runtime::Current().Services().Get<Font>(); }

float Font::Advance(char32_t codepoint, char32_t previous, float fontSize) const {
    if (!loaded()) return 0;
    const stbtt_fontinfo& info = _file.info();
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, fontSize);
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&info, static_cast<int>(codepoint), &advance, &bearing);
    // Kerning belongs to the pair, so the first character of a run passes 0 and gets none. Advance
    // and kerning are both font units and are summed before scaling.
    const int kern = previous ? stbtt_GetCodepointKernAdvance(&info, static_cast<int>(previous),
                                                              static_cast<int>(codepoint))
                              : 0;
    return static_cast<float>(advance + kern) * scale;
}

float Font::Ascent(float fontSize) const {
    return loaded() ? static_cast<float>(_ascent) * stbtt_ScaleForMappingEmToPixels(&_file.info(), fontSize) : 0;
}

float Font::Descent(float fontSize) const {
    return loaded() ? static_cast<float>(_descent) * stbtt_ScaleForMappingEmToPixels(&_file.info(), fontSize) : 0;
}

float Font::LineHeight(float fontSize) const {
    if (!loaded()) return 0;
    // Descent is negative, so subtracting it adds: 1900 - (-500) + 0 makes 2400 units.
    return static_cast<float>(_ascent - _descent + _lineGap) * stbtt_ScaleForMappingEmToPixels(&_file.info(), fontSize);
}

}  // namespace Engine
