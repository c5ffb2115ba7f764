/*
 * Reads a font file into memory and opens its first face, logging one error and staying unloaded
 * if either step fails. The stb_truetype function bodies are compiled here.
 */
#include "engine/ui/FontFile.h"

#include <optional>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"

namespace Engine {

FontFile::FontFile(const std::filesystem::path& path, std::string_view owner, std::string_view consequence) {
    const auto fail = [&](const std::string& what) {
        Debug::LogError("[" + std::string(owner) + " - Load] " + what + "; " + std::string(consequence));
    };
    std::optional<std::string> bytes = AtomicFile::Read(path);
    if (!bytes) {
        fail("cannot read '" + path.string() + "'");
        return;
    }
    // Stored in the member before opening, because stb_truetype keeps pointing into these bytes.
    _bytes = std::move(*bytes);
    auto info = std::make_unique<stbtt_fontinfo>();
    const auto* data = reinterpret_cast<const unsigned char*>(_bytes.data());
    const int offset = stbtt_GetFontOffsetForIndex(data, 0);
    if (offset < 0 || !stbtt_InitFont(info.get(), data, offset)) {
        fail("'" + path.string() + "' is not a TrueType font");
        return;
    }
    // Set last, so loaded() is true only after full success.
    _info = std::move(info);
}

// Defined here because unique_ptr needs the complete stbtt_fontinfo to delete it.
FontFile::~FontFile() = default;

}  // namespace Engine
