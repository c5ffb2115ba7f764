// HorizontalLayoutGroup: lines up the children of its object from left to right (see
// HorizontalOrVerticalLayoutGroup for sizing, spacing, padding and alignment).
#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}

    template <class A>
    void Serialize(A& a) {
        HorizontalOrVerticalLayoutGroup::Serialize(a);
    }
};

}  // namespace Engine
