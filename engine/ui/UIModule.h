// UIModule: the UI's part in the frame. Right after input is polled it fits the canvases to the
// screen and lets the current event system deliver pointer events; before drawing it fits them
// again and lists what the 2D renderer draws. Each fitting also lays out the canvases (content size
// fitters and layout groups, parents first). It also answers raycasts against the UI.
#pragma once

#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIDrawItem.h"

namespace Engine {

class Canvas;
class EventSystem;
class Graphic;

class UIModule : public EngineModule {
public:
    void PollInput() override;
    void Render() override;

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    void AddEventSystem(EventSystem& system);
    void RemoveEventSystem(EventSystem& system);
    // The first enabled event system, or nullptr.
    EventSystem* currentEventSystem() const;

    // Root canvases and nested ones that override sorting, in drawing order: sortingOrder
    // ascending, then the order they were enabled.
    std::vector<Canvas*> SortedCanvases() const;
    void RefreshCanvases();
    // The raycast-target graphics under a screen point, topmost first, that no canvas group
    // stops from blocking. World-space canvases are hit through their event camera.
    std::vector<Graphic*> RaycastAll(Vector2 screenPoint) const;
    // Every graphic to draw, canvas by canvas, back to front; each item names its root canvas.
    std::vector<UIDrawItem> BuildDrawList() const;

private:
    std::vector<Ref<Canvas>> _canvases;
    std::vector<Ref<EventSystem>> _eventSystems;
};

}  // namespace Engine
