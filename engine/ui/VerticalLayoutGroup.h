// VerticalLayoutGroup: stacks the children of its object from top to bottom (see
// HorizontalOrVerticalLayoutGroup for sizing, spacing, padding and alignment).
#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}

    template <class A>
    void Serialize(A& a) {
        HorizontalOrVerticalLayoutGroup::Serialize(a);
    }
};

}  // namespace Engine
