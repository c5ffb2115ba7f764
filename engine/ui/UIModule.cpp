/*
 * Holds the registered canvases and event systems and drives them through the frame: PollInput and
 * Render both refresh the canvases, and PollInput then runs the current event system. Drawing and
 * raycasting share one order, the sorted canvases and then the graphics collected below each.
 * BuildDrawList walks it forwards and RaycastAll backwards, so what is drawn last is hit first.
 * Neither lays anything out, so they rely on an earlier RefreshCanvases.
 */
#include "engine/ui/UIModule.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace Engine {

namespace {
// A disabled Canvas does not count, so the graphics below it stay with the canvas above.
bool OverridesSorting(const Transform& t) {
    const auto* c = t.gameObject().GetComponent<Canvas>();
    return c && c->enabled() && c->overrideSorting();
}

// Active, enabled graphics below `t` in drawing order: parents before children, siblings in order.
// A nested canvas that sorts on its own is left for its own turn.
void CollectGraphics(const Transform& t, std::vector<Graphic*>& out, bool top = true) {
    // The top flag lets the walk start at a canvas that itself overrides sorting; without it, such
    // a canvas would collect nothing in its own turn.
    if (!t.gameObject().activeInHierarchy() || (!top && OverridesSorting(t))) return;
    std::vector<Graphic*> own;
    t.gameObject().GetComponents<Graphic>(own);
    for (Graphic* g : own)
        if (g->enabled()) out.push_back(g);
    for (size_t i = 0; i < t.childCount(); ++i) CollectGraphics(t.GetChild(i), out, false);
}

// Fits, then lays out, parents before children: a parent group sizes its children before their
// own groups place what lies below them.
void LayOut(const Transform& t) {
    if (!t.gameObject().activeInHierarchy()) return;
    // Fitting comes first so that the group places its children in the size the fitter has
    // settled.
    if (auto* fitter = t.gameObject().GetComponent<ContentSizeFitter>(); fitter && fitter->enabled()) fitter->SetLayout();
    if (auto* group = t.gameObject().GetComponent<HorizontalOrVerticalLayoutGroup>(); group && group->enabled())
        group->Rebuild();
    for (size_t i = 0; i < t.childCount(); ++i) LayOut(t.GetChild(i));
}

// Where the pointer's ray from the canvas's event camera meets the canvas's plane.
bool PlaneHit(const Canvas& canvas, const Camera& camera, Vector2 screenPoint, Vector3& hit) {
    const Ray ray = camera.ScreenPointToRay(screenPoint);
    const Vector3 normal = canvas.transform().forward();
    const float denominator = Vector3::Dot(ray.direction, normal);
    // A ray almost parallel to the plane has no usable meeting point, and the division below would
    // give a huge or infinite distance.
    if (std::abs(denominator) < 1e-6f) return false;
    // Measures along the ray: with the plane 10 units away along the normal and a dot product of
    // 0.5, the distance is 10 / 0.5 = 20. A negative result means the plane lies behind the ray's
    // origin.
    const float distance = Vector3::Dot(canvas.transform().position() - ray.origin, normal) / denominator;
    if (distance < 0) return false;
    hit = ray.GetPoint(distance);
    return true;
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
    // A canvas already listed keeps its place, and with it its rank among canvases of equal
    // sortingOrder.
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

// List order decides: while the first system is inactive, the next active one takes its place.
EventSystem* UIModule::currentEventSystem() const {
    for (const auto& s : _eventSystems)
        if (s && s->isActiveAndEnabled()) return s.get();
    return nullptr;
}

std::vector<Canvas*> UIModule::SortedCanvases() const {
    std::vector<Canvas*> result;
    for (const auto& c : _canvases)
        if (c && c->isActiveAndEnabled() && c->sortsOnItsOwn()) result.push_back(c.get());
    // The sort must be stable to keep list order among equals: A, B and C with orders 1, 0 and 1
    // come out as B, A, C.
    std::stable_sort(result.begin(), result.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return result;
}

void UIModule::RefreshCanvases() {
    const std::vector<Canvas*> canvases = SortedCanvases();
    for (Canvas* c : canvases) c->Refresh();
    // Layout waits until every canvas has been refreshed. It starts from root canvases alone
    // because LayOut also descends through nested ones, which would otherwise be laid out twice.
    for (Canvas* c : canvases)
        if (c->isRootCanvas()) LayOut(c->transform());
}

std::vector<Graphic*> UIModule::RaycastAll(Vector2 screenPoint) const {
    std::vector<Graphic*> hits;
    const std::vector<Canvas*> canvases = SortedCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        const Canvas& canvas = **it;
        Vector3 worldPoint;
        const Camera* camera = canvas.eventCamera();
        // The root's render mode also decides for nested canvases: overlay graphics are tested in
        // screen pixels, others at the point where the pointer's ray meets this canvas's plane.
        const bool world = canvas.rootCanvas()->renderMode() != RenderMode::ScreenSpaceOverlay;
        if (world && (!camera || !PlaneHit(canvas, *camera, screenPoint, worldPoint))) continue;
        std::vector<Graphic*> graphics;
        CollectGraphics(canvas.transform(), graphics);
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
            if ((*g)->raycastTarget() && (world ? (*g)->RaycastWorld(worldPoint) : (*g)->Raycast(screenPoint)) &&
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
            // Marks where this graphic's items begin, so that however many CollectDraw appends,
            // each one gets the root canvas, even when a nested canvas is being drawn.
            const size_t first = items.size();
            g->CollectDraw(items);
            for (size_t i = first; i < items.size(); ++i) items[i].canvas = Ref<Canvas>(canvas->rootCanvas());
        }
    }
    return items;
}

}  // namespace Engine
