/*
 * Gives the interface's virtual destructor its single out-of-line definition.
 */
#include "studio/statics/IParser.h"

namespace Quillfern::Statics {

IParser::~IParser() = default;

}  // namespace Quillfern::Statics
