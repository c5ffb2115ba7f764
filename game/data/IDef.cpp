/*
 * Holds the out-of-line virtual destructor of the definition base class.
 */
#include "game/data/IDef.h"

namespace Slime::Common::Statics {

IDef::~IDef() = default;

}  // namespace Slime::Common::Statics
