// AnimatedPropertyTarget: implemented by components whose values clips may animate beyond the
// transform and the active flag (an image's colour, a canvas group's alpha, ...). A clip binding
// with a property of its own name reaches every such component on the bound object (or only
// those of the binding's registered component type); the component returns true when it has the
// property. Property names: the binding's "property" for its "curve" ("alpha"), and
// "<property>.<channel>" for channel curves ("color.r", "color.g", "color.b", "color.a").
#pragma once

#include <string_view>

namespace Engine {

class AnimatedPropertyTarget {
public:
    virtual bool SetAnimatedFloat(std::string_view property, float value) = 0;

protected:
    ~AnimatedPropertyTarget() = default;
};

}  // namespace Engine
