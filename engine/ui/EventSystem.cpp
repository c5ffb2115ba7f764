/*
 * Keeps one record per pointer between frames and turns changes in position and button state into
 * handler calls. Process picks touches or the mouse and passes each pointer to ProcessPointer,
 * which raycasts, then runs press, drag, release and hover in that order on the same record.
 * Handlers are looked up by interface on the hit object and its ancestors. A pointer that
 * disappears without a release goes through Cancel, which closes what was begun but sends no
 * click.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/UIModule.h"

namespace Engine {

namespace {
constexpr float kDoubleClickSeconds = 0.3f;

// The enabled handlers of kind H on one object.
template <class H>
std::vector<H*> HandlersOn(const GameObject& go) {
    // Handlers are gathered into a list before anything is sent, so a handler that adds or removes
    // components does not disturb this index loop. An inactive object yields none, which lets
    // HandlerObject move on to its parent.
    std::vector<H*> result;
    if (!go.activeInHierarchy()) return result;
    for (size_t i = 0; i < go.componentCount(); ++i) {
        Component& c = go.componentAt(i);
        if (auto* h = dynamic_cast<H*>(&c); h && c.isActiveAndEnabled()) result.push_back(h);
    }
    return result;
}

// The first object from `start` upwards with a handler of kind H.
template <class H>
GameObject* HandlerObject(GameObject* start) {
    for (GameObject* go = start; go; go = go->transform().parent() ? &go->transform().parent()->gameObject() : nullptr)
        if (!HandlersOn<H>(*go).empty()) return go;
    return nullptr;
}

// Sends to the handlers on `target` only; whether there were any.
template <class H, class Fn>
bool Execute(GameObject* target, Fn&& send) {
    if (!target) return false;
    // A handler may destroy the object it sits on; the reference is tested before each call so
    // that the remaining handlers are then skipped.
    const Ref<GameObject> keep(target);
    const std::vector<H*> handlers = HandlersOn<H>(*target);
    for (H* h : handlers) {
        if (!keep) break;
        send(*h);
    }
    return !handlers.empty();
}

// Sends to the first object from `start` upwards that handles H; that object, or nullptr.
template <class H, class Fn>
GameObject* ExecuteHierarchy(GameObject* start, Fn&& send) {
    // The target is settled before sending, so events do not bubble further: ancestors with the
    // same handler hear nothing.
    GameObject* target = HandlerObject<H>(start);
    Execute<H>(target, send);
    return target;
}

// The object and its ancestors, leaf first; empty for null.
std::vector<GameObject*> Chain(GameObject* leaf) {
    std::vector<GameObject*> chain;
    for (Transform* t = leaf ? &leaf->transform() : nullptr; t; t = t->parent()) chain.push_back(&t->gameObject());
    return chain;
}
}  // namespace

EventSystem* EventSystem::current() {
    const UIModule* ui = Runtime::Current().FindModule<UIModule>();
    return ui ? ui->currentEventSystem() : nullptr;
}

void EventSystem::OnEnable() {
    UIModule* ui = Runtime::Current().FindModule<UIModule>();
    if (!ui) return;
    if (EventSystem* other = ui->currentEventSystem(); other && other != this)
        Debug::LogWarning("[EventSystem - OnEnable] another event system is already active; '" + gameObject().name() +
                          "' waits until it is disabled.");
    // Registered even when another system is current, so that it can take over later.
    ui->AddEventSystem(*this);
}

void EventSystem::OnDisable() {
    // Pressed and hovered objects get their closing events while the records still exist; clearing
    // first would leave them looking pressed or hovered.
    for (auto& [id, data] : _pointers) Cancel(data);
    _pointers.clear();
    if (UIModule* ui = Runtime::Current().FindModule<UIModule>()) ui->RemoveEventSystem(*this);
}

// Answers from the raycast of the last processed frame; an id without a record counts as not over
// anything.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const auto it = _pointers.find(pointerId);
    return it != _pointers.end() && it->second._current;
}

void EventSystem::Process() {
    // While there is a touch the mouse is not processed at all.
    if (Input::touchCount() > 0) {
        _pointers.erase(-1);
        for (const Touch& touch : Input::touches()) {
            PointerEventData& data = _pointers[touch.fingerId];
            data._pointerId = touch.fingerId;
            const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
            ProcessPointer(data, touch.position, touch.phase == TouchPhase::Began, released);
            if (released) {
                // A lifted finger has no position any more, so it leaves what it was over before
                // its record goes. The mouse keeps its hover after a release.
                UpdateHover(data, nullptr);
                _pointers.erase(touch.fingerId);
            }
        }
        return;
    }
    // Without touches, a finger record still here never reported its end, so it is cancelled. The
    // mouse record under -1 stays.
    for (auto it = _pointers.begin(); it != _pointers.end();) {
        if (it->first == -1) {
            ++it;
            continue;
        }
        Cancel(it->second);
        it = _pointers.erase(it);
    }
    PointerEventData& mouse = _pointers[-1];
    mouse._pointerId = -1;
    const Vector3 m = Input::mousePosition();
    ProcessPointer(mouse, {m.x, m.y}, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0));
}

void EventSystem::ProcessPointer(PointerEventData& data, Vector2 position, bool pressed, bool released) {
    const UIModule* ui = Runtime::Current().FindModule<UIModule>();
    // A pointer that is neither pressed nor over anything gets a zero delta, so a new record does
    // not report a jump from its initial position.
    data._delta = data._pressed || data._pointerEnter ? position - data._position : Vector2{};
    data._position = position;
    const std::vector<Graphic*> hits = ui ? ui->RaycastAll(position) : std::vector<Graphic*>{};
    data._current = Ref<GameObject>(hits.empty() ? nullptr : &hits.front()->gameObject());
    // Press, drag, release is the order that lets a tap beginning and ending in one frame still
    // deliver down, up and click.
    if (pressed) Press(data);
    if (data._pressed) MoveDrag(data);
    if (released && data._pressed) Release(data);
    UpdateHover(data, data._current.get());
}

void EventSystem::Press(PointerEventData& data) {
    GameObject* target = data._current.get();
    data._pressed = true;
    data._eligibleForClick = true;
    data._dragging = false;
    data._delta = {};
    data._pressPosition = data._position;
    // Hover is updated before the down event so that an object is entered before it is pressed.
    UpdateHover(data, target);
    GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // An object that handles only clicks must still be remembered as pressed, or Release would
    // have nothing to match its click against.
    if (!pressed) pressed = HandlerObject<IPointerClickHandler>(target);
    const float now = Time::unscaledTime();
    if (pressed && pressed == data._pointerPress.get() && now - data._clickTime < kDoubleClickSeconds)
        ++data._clickCount;
    else
        data._clickCount = 1;
    data._clickTime = now;
    data._pointerPress = Ref<GameObject>(pressed);
    data._rawPointerPress = Ref<GameObject>(target);
    // The drag handler is found separately and may be an ancestor of the pressed object, as with a
    // button inside a scrolling list.
    data._pointerDrag = Ref<GameObject>(HandlerObject<IDragHandler>(target));
}

void EventSystem::MoveDrag(PointerEventData& data) {
    GameObject* drag = data._pointerDrag.get();
    if (!drag) return;
    if (!data._dragging) {
        const Vector2 moved = data._position - data._pressPosition;
        const float threshold = static_cast<float>(_pixelDragThreshold);
        // Squared lengths avoid a root. With threshold 10, a move of (6, 8) gives 36 + 64 = 100,
        // which is not below 100, so the drag begins.
        if (moved.x * moved.x + moved.y * moved.y < threshold * threshold) return;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data._dragging = true;
    }
    // The drag takes over from a different pressed object: that one gets its up event now and
    // loses the click. An object that handles both keeps its press and can still be clicked on
    // release.
    if (GameObject* press = data._pointerPress.get(); press && press != drag) {
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data._eligibleForClick = false;
        data._pointerPress.Reset();
        data._rawPointerPress.Reset();
    }
    // The reference is read again because the handlers called above may have destroyed the object.
    // A pointer at rest sends no drag event.
    if (data._pointerDrag && (data._delta.x != 0 || data._delta.y != 0))
        Execute<IDragHandler>(data._pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(PointerEventData& data) {
    GameObject* press = data._pointerPress.get();
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // A click needs the handler found under the pointer now to be the pressed object; sliding off
    // before release gives up without click. The order sent is up, click, end-drag.
    GameObject* clickHandler = HandlerObject<IPointerClickHandler>(data._current.get());
    if (press && press == clickHandler && data._eligibleForClick)
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (data._pointerDrag && data._dragging)
        Execute<IEndDragHandler>(data._pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data._pressed = false;
    data._dragging = false;
    data._eligibleForClick = false;
    data._pointerPress.Reset();
    data._rawPointerPress.Reset();
    data._pointerDrag.Reset();
}

void EventSystem::UpdateHover(PointerEventData& data, GameObject* target) {
    GameObject* old = data._pointerEnter.get();
    if (old == target) return;
    // Only the difference between the two ancestor chains is notified. Moving between two buttons
    // of one panel exits the first and enters the second, while the panel, present in both chains,
    // hears nothing.
    const std::vector<GameObject*> oldChain = Chain(old), newChain = Chain(target);
    data._pointerEnter = Ref<GameObject>(target);
    for (GameObject* go : oldChain)
        if (std::find(newChain.begin(), newChain.end(), go) == newChain.end())
            Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    for (GameObject* go : newChain)
        if (std::find(oldChain.begin(), oldChain.end(), go) == oldChain.end())
            Execute<IPointerEnterHandler>(go, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

// Press and drag references are left set, since both callers discard the record right afterwards.
void EventSystem::Cancel(PointerEventData& data) {
    if (data._pressed) {
        Execute<IPointerUpHandler>(data._pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        if (data._dragging)
            Execute<IEndDragHandler>(data._pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    data._pressed = false;
    data._dragging = false;
    UpdateHover(data, nullptr);
}

}  // namespace Engine
