/*
 * Converts image types to and from their names through one table that serves both directions, so a
 * new enum value needs its entry here.
 */
#include "engine/ui/ImageType.h"

#include <utility>

#include "engine/core/EnumText.h"

namespace Engine {

namespace {
constexpr std::pair<ImageType, std::string_view> kNames[] = {
    {ImageType::Simple, "Simple"},
    {ImageType::Sliced, "Sliced"},
    {ImageType::Tiled, "Tiled"},
    {ImageType::Filled, "Filled"},
};
}  // namespace

std::string_view ToString(ImageType value) { return EnumText::Name(kNames, value); }

bool Parse(std::string_view text, ImageType& out) { return EnumText::Value(kNames, text, out); }

}  // namespace Engine
