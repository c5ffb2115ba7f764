#include "engine/ui/Font.h"

#include <optional>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"

namespace Engine {

struct Font::Face {
    stbtt_fontinfo info{};
    int ascent = 0, descent = 0, lineGap = 0;
};

Font::Font() { Load(DEFAULT_PATH); }

Font::Font(const std::filesystem::path& path) { Load(path); }

Font::~Font() = default;

const Font& Font::Default() { return Runtime::Current().Services().Get<Font>(); }

void Font::Load(const std::filesystem::path& path) {
    std::optional<std::string> bytes = AtomicFile::Read(path);
    if (!bytes) {
        Debug::LogError("[Font - Load] cannot read '" + path.string() + "'; texts measure as empty.");
        return;
    }
    _bytes = std::move(*bytes);
    auto face = std::make_unique<Face>();
    const auto* data = reinterpret_cast<const unsigned char*>(_bytes.data());
    const int offset = stbtt_GetFontOffsetForIndex(data, 0);
    if (offset < 0 || !stbtt_InitFont(&face->info, data, offset)) {
        Debug::LogError("[Font - Load] '" + path.string() + "' is not a TrueType font; texts measure as empty.");
        return;
    }
    stbtt_GetFontVMetrics(&face->info, &face->ascent, &face->descent, &face->lineGap);
    _face = std::move(face);
}

float Font::Advance(char32_t codepoint, char32_t previous, float fontSize) const {
    if (!_face) return 0;
    const float scale = stbtt_ScaleForMappingEmToPixels(&_face->info, fontSize);
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&_face->info, static_cast<int>(codepoint), &advance, &bearing);
    const int kern = previous ? stbtt_GetCodepointKernAdvance(&_face->info, static_cast<int>(previous),
                                                              static_cast<int>(codepoint))
                              : 0;
    return static_cast<float>(advance + kern) * scale;
}

float Font::Ascent(float fontSize) const {
    return _face ? static_cast<float>(_face->ascent) * stbtt_ScaleForMappingEmToPixels(&_face->info, fontSize) : 0;
}

float Font::Descent(float fontSize) const {
    return _face ? static_cast<float>(_face->descent) * stbtt_ScaleForMappingEmToPixels(&_face->info, fontSize) : 0;
}

float Font::LineHeight(float fontSize) const {
    if (!_face) return 0;
    return static_cast<float>(_face->ascent - _face->descent + _face->lineGap) *
           stbtt_ScaleForMappingEmToPixels(&_face->info, fontSize);
}

}  // namespace Engine
