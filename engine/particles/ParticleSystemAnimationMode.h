#pragma once

#include <string_view>

namespace Engine {

// Which tiles of a texture sheet a particle walks through: the whole sheet or one row.
enum class ParticleSystemAnimationMode { WholeSheet = 0, SingleRow = 1 };

std::string_view ToString(ParticleSystemAnimationMode value);
bool Parse(std::string_view text, ParticleSystemAnimationMode& out);

}  // namespace Engine
