// LayoutElement: overrides the sizes layout groups and content size fitters read for its object.
// A negative value leaves that size to the object's own content (a text, an image's sprite, a
// nested group); ignoreLayout takes the object out of its parent group altogether.
#pragma once

#include "engine/core/Component.h"

namespace Engine {

class LayoutElement : public Component {
public:
    bool ignoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool v) { _ignoreLayout = v; }
    float minWidth() const { return _minWidth; }
    void SetMinWidth(float v) { _minWidth = v; }
    float minHeight() const { return _minHeight; }
    void SetMinHeight(float v) { _minHeight = v; }
    float preferredWidth() const { return _preferredWidth; }
    void SetPreferredWidth(float v) { _preferredWidth = v; }
    float preferredHeight() const { return _preferredHeight; }
    void SetPreferredHeight(float v) { _preferredHeight = v; }
    float flexibleWidth() const { return _flexibleWidth; }
    void SetFlexibleWidth(float v) { _flexibleWidth = v; }
    float flexibleHeight() const { return _flexibleHeight; }
    void SetFlexibleHeight(float v) { _flexibleHeight = v; }

    template <class A>
    void Serialize(A& a) {
        a.Field("ignoreLayout", _ignoreLayout);
        a.Field("minWidth", _minWidth);
        a.Field("minHeight", _minHeight);
        a.Field("preferredWidth", _preferredWidth);
        a.Field("preferredHeight", _preferredHeight);
        a.Field("flexibleWidth", _flexibleWidth);
        a.Field("flexibleHeight", _flexibleHeight);
    }

private:
    bool _ignoreLayout = false;
    float _minWidth = -1, _minHeight = -1;
    float _preferredWidth = -1, _preferredHeight = -1;
    float _flexibleWidth = -1, _flexibleHeight = -1;
};

}  // namespace Engine
