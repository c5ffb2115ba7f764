#include "studio/QuillfernTypes.h"

#include "engine/serialize/TypeRegistry.h"
#include "studio/util/FrameHelper.h"
#include "studio/util/VisibleFollower.h"

namespace Quillfern {

void RegisterTypes(Engine::TypeRegistry& types) {
    types.Register<Util::FrameHelper::Comp_>("FrameHelper.Comp_");
    types.Register<Util::VisibleFollower>("VisibleFollower");
}

}  // namespace Quillfern
