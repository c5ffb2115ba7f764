// ScriptableObject: the base of settings assets: one typed object per JSON file of the content
// folder, its fields declared with Serialize like a component's. The file is the object of field
// values; "$type" may name a registered subclass of the type asked for.
#pragma once

#include "engine/core/Object.h"

namespace Engine {

class ScriptableObject : public Object {};

}  // namespace Engine
