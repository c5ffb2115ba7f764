// ImageType: how an image draws its sprite.
#pragma once

#include <string_view>

namespace Engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };

std::string_view ToString(ImageType value);
bool Parse(std::string_view text, ImageType& out);

}  // namespace Engine
