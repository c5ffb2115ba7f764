// Outline: draws a coloured rim around the object's mesh renderers while the component is
// enabled. Gameplay switches it on and off (the slime's eatable prey are outlined); the renderer
// finds enabled outlines through the render module.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Engine {

template <class T>
class RegisteredList;

class Outline : public Component {
public:
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    // Rim width in screen pixels.
    float width() const { return _width; }
    void SetWidth(float width) { _width = width; }

    void OnEnable() override;
    void OnDisable() override;

    template <class A>
    void Serialize(A& a) {
        a.Field("color", _color);
        a.Field("width", _width);
    }

private:
    friend class RegisteredList<Outline>;

    Color _color = Color::white();
    float _width = 3.0f;
    int _moduleSlot = -1;
};

}  // namespace Engine
