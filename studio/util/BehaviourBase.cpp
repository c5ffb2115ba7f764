/*
 * Defines the virtual destructor out of line, so its body is compiled here.
 */
#include "studio/util/BehaviourBase.h"

namespace Quillfern::Util {

BehaviourBase::~BehaviourBase() = default;

}  // namespace Quillfern::Util
