/*
 * Keeps one Screen for each engine instance, which the static calls look up through the current
 * runtime. Resolution and inset changes raise a shared version number that layouts can compare
 * with the one they last saw. The safe area is worked out on each read, so it follows later
 * resolution changes.
 */
#include "engine/ui/Screen.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"

namespace Engine {

namespace {
// A notched phone in portrait, as fractions of its height: the notch above, the home indicator below.
constexpr float kNotchTop = 132.0f / 2532.0f;
constexpr float kNotchBottom = 102.0f / 2532.0f;
}  // namespace

Screen& Screen::Instance() { return Runtime::Current().Services().Get<Screen>(); }

int Screen::width() { return Instance()._width; }
int Screen::height() { return Instance()._height; }
float Screen::dpi() { return Instance()._dpi; }
int Screen::resolutionVersion() { return Instance()._version; }

Rect Screen::safeArea() {
    const Screen& s = Instance();
    float top = s._insetTop, bottom = s._insetBottom;
    if (s._notch) {
        // The notch replaces the stored insets and scales with the height: at 2532 pixels it takes
        // 132 from the top and 102 from the bottom.
        top = kNotchTop * static_cast<float>(s._height);
        bottom = kNotchBottom * static_cast<float>(s._height);
    }
    const float w = static_cast<float>(s._width), h = static_cast<float>(s._height);
    // The far edge is held at or beyond the near one, so oversized insets give an empty area: a
    // width of 100 with insets 70 and 60 gives 70 for both edges.
    const float xMin = std::clamp(s._insetLeft, 0.0f, w), xMax = std::clamp(w - s._insetRight, xMin, w);
    const float yMin = std::clamp(bottom, 0.0f, h), yMax = std::clamp(h - top, yMin, h);
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

void Screen::SetResolution(int width, int height) {
    Screen& s = Instance();
    if (width <= 0 || height <= 0) {
        Debug::LogError("[Screen - SetResolution] ignored a resolution of " + std::to_string(width) + " x " +
                        std::to_string(height) + ".");
        return;
    }
    // Repeating the current size leaves the version alone, so it causes no needless rebuild.
    if (s._width == width && s._height == height) return;
    s._width = width;
    s._height = height;
    ++s._version;
}

void Screen::SetDpi(float dpi) { Instance()._dpi = dpi; }

void Screen::SetSafeAreaInsets(float left, float bottom, float right, float top) {
    Screen& s = Instance();
    // Explicit insets switch the simulated notch off, and negative ones count as 0.
    s._notch = false;
    s._insetLeft = std::max(0.0f, left);
    s._insetBottom = std::max(0.0f, bottom);
    s._insetRight = std::max(0.0f, right);
    s._insetTop = std::max(0.0f, top);
    ++s._version;
}

bool Screen::ApplySafeArea(std::string_view insets) {
    if (insets == "none") {
        SetSafeAreaInsets(0, 0, 0, 0);
        return true;
    }
    if (insets == "notch") {
        SetSafeAreaInsets(0, 0, 0, 0);
        // Must come after SetSafeAreaInsets, which clears this flag.
        Instance()._notch = true;
        return true;
    }
    std::vector<float> values;
    size_t start = 0;
    while (start <= insets.size()) {
        // With no comma left, find returns npos and min turns it into the end of the text; start
        // then passes the size and the loop ends.
        const size_t comma = std::min(insets.find(',', start), insets.size());
        const std::string_view part = insets.substr(start, comma - start);
        float v = 0;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
        // The number must fill its whole part, so 10px or a leading space stops the parsing there.
        if (part.empty() || ec != std::errc() || end != part.data() + part.size()) break;
        values.push_back(v);
        start = comma + 1;
    }
    if (values.size() != 4) {
        Debug::LogError("[Screen - ApplySafeArea] expected none, notch or left,bottom,right,top; got '" +
                        std::string(insets) + "'.");
        return false;
    }
    SetSafeAreaInsets(values[0], values[1], values[2], values[3]);
    return true;
}

}  // namespace Engine
