// Builders for UI tests: an overlay canvas with an event system, images placed in it, and a
// component that records every pointer event it hears.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace UITestKit {

// Logs "<object>:<event>" into a shared list.
class PointerRecorder : public Engine::Component,
                        public Engine::IPointerDownHandler,
                        public Engine::IPointerUpHandler,
                        public Engine::IPointerClickHandler,
                        public Engine::IPointerEnterHandler,
                        public Engine::IPointerExitHandler,
                        public Engine::IBeginDragHandler,
                        public Engine::IDragHandler,
                        public Engine::IEndDragHandler {
public:
    // Owned by the test, and it must outlive the events sent to this component. Several recorders
    // may share one list, which then shows the order of events across objects. While it is null,
    // events are dropped.
    std::vector<std::string>* log = nullptr;
    // The handlers leave the event data untouched and pass a fixed label to Add.
    void OnPointerDown(Engine::PointerEventData&) override { Add("Down"); }
    void OnPointerUp(Engine::PointerEventData&) override { Add("Up"); }
    void OnPointerClick(Engine::PointerEventData&) override { Add("Click"); }
    void OnPointerEnter(Engine::PointerEventData&) override { Add("Enter"); }
    void OnPointerExit(Engine::PointerEventData&) override { Add("Exit"); }
    void OnBeginDrag(Engine::PointerEventData&) override { Add("BeginDrag"); }
    void OnDrag(Engine::PointerEventData&) override { Add("Drag"); }
    void OnEndDrag(Engine::PointerEventData&) override { Add("EndDrag"); }

private:
    void Add(const char* what) {
        // A press on an object named "Button" is logged as "Button:Down", so the object names in a
        // test should differ.
        if (log) log->push_back(gameObject().name() + ":" + what);
    }
};

// Logs only presses and clicks.
class ClickRecorder : public Engine::Component,
                      public Engine::IPointerDownHandler,
                      public Engine::IPointerUpHandler,
                      public Engine::IPointerClickHandler {
public:
    // Shared and optional in the same way as PointerRecorder's list. This class implements no
    // hover or drag interface, so it can stand on an object that is not meant to handle drags.
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(Engine::PointerEventData&) override { Add("Down"); }
    void OnPointerUp(Engine::PointerEventData&) override { Add("Up"); }
    void OnPointerClick(Engine::PointerEventData&) override { Add("Click"); }

private:
    void Add(const char* what) {
        if (log) log->push_back(gameObject().name() + ":" + what);
    }
};

// Call rt() first, as the fixtures do. The name and order matter only to tests that use more than
// one canvas.
inline Engine::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    Engine::GameObject* go = Engine::GameObject::CreateUI(name);
    auto* canvas = go->AddComponent<Engine::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    // Done here so that callers can put children under the canvas before a frame has run.
    canvas->Refresh();
    return canvas;
}

// A plain object without a rectangle. The fixtures make one before their canvas.
inline Engine::EventSystem* MakeEventSystem() {
    return Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
}

// An image whose rectangle spans [x0, x1] x [y0, y1] in its parent's rectangle, which the
// overlay canvas makes screen pixels (origin bottom-left) at scale 1.
inline Engine::Image* MakeImage(const std::string& name, Engine::Transform& parent, float x0, float y0, float x1, float y1) {
    Engine::GameObject* go = Engine::GameObject::CreateUI(name, &parent);
    // Valid because CreateUI made the object.
    auto& rt = static_cast<Engine::RectTransform&>(go->transform());
    // With both anchors and the pivot at bottom-left corners, the size delta is the full size and
    // the anchored position is the lower-left corner. The slider track from (100, 100) to (300,
    // 140) becomes 200 x 40 at (100, 100). A caller that moves the anchors afterwards must reset
    // the size delta too, or the old size is added to the anchor span.
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({0, 0});
    rt.SetPivot({0, 0});
    rt.SetSizeDelta({x1 - x0, y1 - y0});
    rt.SetAnchoredPosition({x0, y0});
    // Attached once the rectangle is final. Other components go on the same object through
    // gameObject().
    return go->AddComponent<Engine::Image>();
}

// Unchecked cast: the component must sit on an object made by CreateUI or MakeImage, not on one
// from GameObject::Create.
inline Engine::RectTransform& RectOf(Engine::Component& c) {
    return static_cast<Engine::RectTransform&>(c.transform());
}

}  // namespace UITestKit
