/*
 * Holds the out-of-line virtual destructor of the playing-unit interface.
 */
#include "game/data/IPlayingUnit.h"

namespace Slime::Common::Facade {

IPlayingUnit::~IPlayingUnit() = default;

}  // namespace Slime::Common::Facade
