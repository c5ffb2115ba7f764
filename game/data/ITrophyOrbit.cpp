/*
 * Holds the out-of-line virtual destructor of the orbit interface.
 */
#include "game/data/ITrophyOrbit.h"

namespace Slime::Common::Facade {

ITrophyOrbit::~ITrophyOrbit() = default;

}  // namespace Slime::Common::Facade
