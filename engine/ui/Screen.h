// Screen: the size of the screen (or window) in pixels, its density and the safe area that
// notches and rounded corners leave free. The window reports resolution changes through
// SetResolution; on desktop a simulated safe area stands in for a notched phone's.
//
// Lives in the engine instance's services; the static accessors read the current instance's.
#pragma once

#include <string_view>

#include "engine/math/Rect.h"

namespace Engine {

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    // In pixels, origin bottom-left; the whole screen unless insets are set.
    static Rect safeArea();
    // Counts resolution changes, so layouts know when to rebuild.
    static int resolutionVersion();

    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);
    // Pixels kept clear at each edge of the screen.
    static void SetSafeAreaInsets(float left, float bottom, float right, float top);
    // "none", "notch" (a tall phone's notch and home indicator) or "left,bottom,right,top" in
    // pixels; false (logged) for anything else.
    static bool ApplySafeArea(std::string_view insets);

private:
    static Screen& Instance();

    int _width = 720;
    int _height = 1280;
    float _dpi = 326;
    float _insetLeft = 0, _insetBottom = 0, _insetRight = 0, _insetTop = 0;
    bool _notch = false;
    int _version = 0;
};

}  // namespace Engine
