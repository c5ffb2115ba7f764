/*
 * Converts clear flags to and from text through one shared table, so both directions use the same
 * spelling.
 */
#include "engine/render/CameraClearFlags.h"

#include <utility>

#include "engine/core/EnumText.h"

namespace Engine {

namespace {
// A new enumerator needs a row here, or ToString and Parse have nothing to match it with.
constexpr std::pair<CameraClearFlags, std::string_view> kNames[] = {{CameraClearFlags::Skybox, "Skybox"},
                                                                    {CameraClearFlags::SolidColor, "SolidColor"},
                                                                    {CameraClearFlags::Depth, "Depth"},
                                                                    {CameraClearFlags::Nothing, "Nothing"}};
}  // namespace

std::string_view ToString(CameraClearFlags value) { return EnumText::Name(kNames, value); }
bool Parse(std::string_view text, CameraClearFlags& out) { return EnumText::Value(kNames, text, out); }

}  // namespace Engine
