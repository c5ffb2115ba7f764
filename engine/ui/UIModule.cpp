#include "engine/ui/UIModule.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace Engine {

namespace {
// Active, enabled graphics below `t` in drawing order: parents before children, siblings in order.
void CollectGraphics(const Transform& t, std::vector<Graphic*>& out) {
    if (!t.gameObject().activeInHierarchy()) return;
    std::vector<Graphic*> own;
    t.gameObject().GetComponents<Graphic>(own);
    for (Graphic* g : own)
        if (g->enabled()) out.push_back(g);
    for (size_t i = 0; i < t.childCount(); ++i) CollectGraphics(t.GetChild(i), out);
}

template <class T>
void Prune(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
}
}  // namespace

void UIModule::PollInput() {
    RefreshCanvases();
    if (EventSystem* system = currentEventSystem()) system->Process();
}

void UIModule::Render() { RefreshCanvases(); }

void UIModule::AddCanvas(Canvas& canvas) {
    Prune(_canvases);
    for (const auto& c : _canvases)
        if (c.get() == &canvas) return;
    _canvases.emplace_back(&canvas);
}

void UIModule::RemoveCanvas(Canvas& canvas) {
    std::erase_if(_canvases, [&](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
}

void UIModule::AddEventSystem(EventSystem& system) {
    Prune(_eventSystems);
    for (const auto& s : _eventSystems)
        if (s.get() == &system) return;
    _eventSystems.emplace_back(&system);
}

void UIModule::RemoveEventSystem(EventSystem& system) {
    std::erase_if(_eventSystems, [&](const Ref<EventSystem>& s) { return !s || s.get() == &system; });
}

EventSystem* UIModule::currentEventSystem() const {
    for (const auto& s : _eventSystems)
        if (s && s->isActiveAndEnabled()) return s.get();
    return nullptr;
}

std::vector<Canvas*> UIModule::SortedCanvases() const {
    std::vector<Canvas*> result;
    for (const auto& c : _canvases)
        if (c && c->isActiveAndEnabled() && c->isRootCanvas()) result.push_back(c.get());
    std::stable_sort(result.begin(), result.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return result;
}

void UIModule::RefreshCanvases() {
    for (Canvas* c : SortedCanvases()) c->Refresh();
}

std::vector<Graphic*> UIModule::RaycastAll(Vector2 screenPoint) const {
    std::vector<Graphic*> hits;
    const std::vector<Canvas*> canvases = SortedCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        std::vector<Graphic*> graphics;
        CollectGraphics((*it)->transform(), graphics);
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
            if ((*g)->raycastTarget() && (*g)->Raycast(screenPoint) &&
                CanvasGroup::EffectiveBlocksRaycasts((*g)->transform()))
                hits.push_back(*g);
    }
    return hits;
}

std::vector<UIDrawItem> UIModule::BuildDrawList() const {
    std::vector<UIDrawItem> items;
    for (Canvas* canvas : SortedCanvases()) {
        std::vector<Graphic*> graphics;
        CollectGraphics(canvas->transform(), graphics);
        for (const Graphic* g : graphics) {
            const size_t first = items.size();
            g->CollectDraw(items);
            for (size_t i = first; i < items.size(); ++i) items[i].canvas = Ref<Canvas>(canvas);
        }
    }
    return items;
}

}  // namespace Engine
