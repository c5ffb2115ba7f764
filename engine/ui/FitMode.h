// FitMode: how a content size fitter sizes its rectangle along one axis.
#pragma once

#include <string_view>

namespace Engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

std::string_view ToString(FitMode value);
bool Parse(std::string_view text, FitMode& out);

}  // namespace Engine
