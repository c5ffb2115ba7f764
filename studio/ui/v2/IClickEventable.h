// IClickEventable: a view that hears the clicks of its buttons and toggles through one entry each.
#pragma once

namespace Engine {
class Button;
class Toggle;
}  // namespace Engine

namespace Quillfern::UIv2 {

class IClickEventable {
public:
    virtual void OnButtonEvent(Engine::Button* button) = 0;
    virtual void OnToggleEvent(Engine::Toggle* toggle) = 0;

protected:
    ~IClickEventable() = default;
};

}  // namespace Quillfern::UIv2
