/*
 * ParseJson is empty so that rows deriving no values need no override.
 */
#include "studio/statics/Data.h"

namespace Quillfern::Statics {

Data::~Data() = default;

void Data::ParseJson() {}

}  // namespace Quillfern::Statics
