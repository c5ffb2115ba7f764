/*
 * Copies rectangles of one image into separate sprites. FromJson checks a description and passes
 * it to Cut as a list or to Grid as a cell size, and Grid lists its cells for Cut, so the bounds
 * check and the copying happen in one place. Any bad cell or description fails the whole sheet,
 * because leaving one out would shift the numbers of the sprites after it.
 */
#include "engine/ui/SpriteSheet.h"

#include <cstring>
#include <string>

#include "engine/core/Debug.h"

namespace Engine {

// The pixels are copied, so the sheet does not depend on the texture afterwards. An empty list
// gives a sheet with no sprites, not nullptr.
std::unique_ptr<SpriteSheet> SpriteSheet::Cut(const Sprite& texture, const std::vector<Cell>& cells) {
    auto sheet = std::make_unique<SpriteSheet>();
    for (size_t i = 0; i < cells.size(); ++i) {
        const Cell& c = cells[i];
        // The row copy below does no checking of its own, so a cell must lie wholly inside the
        // image before it starts.
        if (c.width <= 0 || c.height <= 0 || c.x < 0 || c.y < 0 || c.x + c.width > texture.width() ||
            c.y + c.height > texture.height()) {
            Debug::LogError("[SpriteSheet - Cut] cell " + std::to_string(i) + " (" + std::to_string(c.x) + ", " +
                            std::to_string(c.y) + ", " + std::to_string(c.width) + " x " + std::to_string(c.height) +
                            ") is not inside the " + std::to_string(texture.width()) + " x " +
                            std::to_string(texture.height()) + " image '" + texture.name() + "'.");
            return nullptr;
        }
        std::vector<uint8_t> rgba(static_cast<size_t>(c.width) * c.height * 4);
        const size_t row = static_cast<size_t>(c.width) * 4;
        // Rows are copied one by one because the image's rows are longer than the cell's. For cell
        // (64, 0, 32, 32) of an image 128 wide, row 1 is read from byte (128 + 64) * 4 = 768 and
        // written at byte 128.
        for (int y = 0; y < c.height; ++y)
            std::memcpy(&rgba[y * row], &texture.pixels()[(static_cast<size_t>(c.y + y) * texture.width() + c.x) * 4],
                        row);
        auto sprite = std::make_unique<Sprite>(c.width, c.height, std::move(rgba));
        sprite->SetName(texture.name() + "_" + std::to_string(i));
        // The reference is taken before the move below, which leaves the local pointer null. It
        // stays good as the list grows, since the sprite itself does not move.
        sheet->_refs.emplace_back(sprite.get());
        sheet->_sprites.push_back(std::move(sprite));
    }
    return sheet;
}

std::unique_ptr<SpriteSheet> SpriteSheet::Grid(const Sprite& texture, int cellWidth, int cellHeight) {
    // A cell size of 0 must stop here, as the loops below would not advance.
    if (cellWidth <= 0 || cellHeight <= 0 || cellWidth > texture.width() || cellHeight > texture.height()) {
        Debug::LogError("[SpriteSheet - Grid] cells of " + std::to_string(cellWidth) + " x " +
                        std::to_string(cellHeight) + " do not fit the image '" + texture.name() + "'.");
        return nullptr;
    }
    std::vector<Cell> cells;
    // Going along x inside y numbers the cells row by row. A leftover strip is dropped: width 100
    // with cells of 32 gives x = 0, 32 and 64, since 96 + 32 passes the edge.
    for (int y = 0; y + cellHeight <= texture.height(); y += cellHeight)
        for (int x = 0; x + cellWidth <= texture.width(); x += cellWidth) cells.push_back({x, y, cellWidth, cellHeight});
    return Cut(texture, cells);
}

std::unique_ptr<SpriteSheet> SpriteSheet::FromJson(const nlohmann::json& description, const Sprite& texture,
                                                   std::string_view where) {
    // Logs the reason and gives back the null result, so each check can return in one statement.
    const auto fail = [&](const std::string& why) {
        Debug::LogError("[SpriteSheet - FromJson] " + std::string(where) + ": " + why);
        return std::unique_ptr<SpriteSheet>();
    };
    if (!description.is_object()) return fail("a sprite sheet must be a JSON object");
    // When both forms are given, the rectangles win and the cell size is not looked at.
    if (auto rects = description.find("rects"); rects != description.end()) {
        if (!rects->is_array()) return fail("\"rects\" must be a list of [x, y, width, height]");
        std::vector<Cell> cells;
        for (const auto& r : *rects) {
            if (!r.is_array() || r.size() != 4) return fail("\"rects\" must be a list of [x, y, width, height]");
            // A value such as 64.5 is refused because get<int> would silently cut it to 64.
            // Negative numbers pass here and are refused by Cut.
            for (const auto& v : r)
                if (!v.is_number_integer()) return fail("rectangle values must be whole pixels");
            cells.push_back({r[0].get<int>(), r[1].get<int>(), r[2].get<int>(), r[3].get<int>()});
        }
        return Cut(texture, cells);
    }
    const auto w = description.find("cellWidth"), h = description.find("cellHeight");
    if (w == description.end() || h == description.end() || !w->is_number_integer() || !h->is_number_integer())
        return fail("give either \"rects\" or whole-pixel \"cellWidth\" and \"cellHeight\"");
    return Grid(texture, w->get<int>(), h->get<int>());
}

Sprite* SpriteSheet::Get(int index) const {
    return index >= 0 && index < count() ? _sprites[static_cast<size_t>(index)].get() : nullptr;
}

}  // namespace Engine
