// TextLine: one laid-out line of a Text: its characters (UTF-8, rich-text sprite tags kept), its
// width in pixels, and where it starts relative to the text's rectangle (x from the left edge,
// baseline from the top edge, downwards).
#pragma once

#include <string>

namespace Engine {

struct TextLine {
    std::string text;
    float width = 0;
    float x = 0;
    float baseline = 0;
};

}  // namespace Engine
