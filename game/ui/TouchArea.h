// TouchArea: an invisible graphic that takes touches over its rectangle. It is a text graphic
// without text, so it draws nothing yet is a raycast target; content uses the distinct type to
// mark the areas meant for touches.
#pragma once

#include "engine/ui/Text.h"

namespace Slime::UI {

class TouchArea : public Engine::Text {};

}  // namespace Slime::UI
