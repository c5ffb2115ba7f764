// SpriteSheet: one image cut into numbered sprites, as a text's "<sprite=N>" shows them: sprite N
// is cell N of a grid read row by row from the top-left corner, or rectangle N of a list.
//
// As an asset (Resources::Load<SpriteSheet>("UI/Sheets/InlineIconsSheet")) it is a JSON file
// naming its image, a PNG of the content folder, and either the cell size or the rectangles, in
// pixels from the image's top-left corner:
//   {"texture": "UI/Sheets/InlineIcons", "cellWidth": 64, "cellHeight": 64}
//   {"texture": "UI/Sheets/InlineIcons", "rects": [[0, 0, 64, 64], [64, 0, 32, 32]]}
// The sheet owns its sprites; they live as long as it does.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

namespace Engine {

class SpriteSheet : public Object {
public:
    struct Cell {
        int x = 0, y = 0, width = 0, height = 0;
    };

    // nullptr (logged) when a cell reaches outside the image or is empty.
    static std::unique_ptr<SpriteSheet> Cut(const Sprite& texture, const std::vector<Cell>& cells);
    // Whole cells of the grid only; nullptr (logged) when not even one fits.
    static std::unique_ptr<SpriteSheet> Grid(const Sprite& texture, int cellWidth, int cellHeight);
    // The cells a JSON description asks for ("cellWidth"/"cellHeight" or "rects"), or nullptr
    // (logged, naming `where`) for anything else.
    static std::unique_ptr<SpriteSheet> FromJson(const nlohmann::json& description, const Sprite& texture,
                                                 std::string_view where);

    int count() const { return static_cast<int>(_sprites.size()); }
    // Sprite `index`, or nullptr outside the sheet.
    Sprite* Get(int index) const;
    const std::vector<Ref<Sprite>>& sprites() const { return _refs; }

private:
    std::vector<std::unique_ptr<Sprite>> _sprites;
    std::vector<Ref<Sprite>> _refs;
};

}  // namespace Engine
