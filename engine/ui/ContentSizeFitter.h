// ContentSizeFitter: sizes its own rectangle to what its content asks for (LayoutUtility: a layout
// group's children, a text's measured size), per axis: unconstrained, the minimum or the
// preferred size. A scroll list's content grows with its rows this way; a currency counter's
// label with its number. The UI module fits before it lays out the children.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/FitMode.h"

namespace Engine {

class ContentSizeFitter : public Component {
public:
    FitMode horizontalFit() const { return _horizontalFit; }
    void SetHorizontalFit(FitMode m) { _horizontalFit = m; }
    FitMode verticalFit() const { return _verticalFit; }
    void SetVerticalFit(FitMode m) { _verticalFit = m; }

    // Sizes the rectangle now.
    void SetLayout();

    template <class A>
    void Serialize(A& a) {
        a.Field("horizontalFit", _horizontalFit);
        a.Field("verticalFit", _verticalFit);
    }

private:
    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
};

}  // namespace Engine
