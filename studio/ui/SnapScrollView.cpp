/*
 * Settles a scrolling row on one of its items. Init measures the layout and ResetItemNormals turns
 * it into a list of normalised resting positions, which both kinds of movement aim for: the snap
 * after a drag or coast, and the glide asked for through GoItemPos. At most one of them runs at a
 * time, tracked by _coSnap and _snapping. While _snapping or _isOnDrag is set, position changes do
 * not start a new snap.
 */
#include "studio/ui/SnapScrollView.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/routine/RoutineWait.h"

namespace Quillfern::UI {

void SnapScrollView::Init() {
    if (_isInited) return;
    _isInited = true;
    // Item width, padding and spacing are read only here and must be set before ResetItemNormals
    // uses them. A later call to ResetItemNormals works with these same measures.
    _itemWidth = RTF_Item ? RTF_Item->rect().width : 0;
    const Engine::RectTransform* view = viewport();
    _padding = view ? (view->rect().width - _itemWidth) / 2 : 0;
    _spacing = HLG_Contents ? HLG_Contents->spacing() : 0;
    _valueConnection = onValueChanged.Add([this](Engine::Vector2) { OnScrolled(); });
    ResetItemNormals();
}

void SnapScrollView::OnDestroy() { onValueChanged.Remove(_valueConnection); }

void SnapScrollView::ResetItemNormals() {
    // The layout has to be rebuilt first, or the content width read below could be out of date.
    if (HLG_Contents) HLG_Contents->Rebuild();
    _itemNormlas.clear();
    const Engine::RectTransform* view = viewport();
    if (!content() || !view) return;
    const float c = content()->rect().width;
    const float v = view->rect().width;
    const float range = c - v;
    const float step = _itemWidth + _spacing;
    if (c - _padding <= 0) return;
    if (range <= 0 || step <= 0) {
        // Everything fits the viewport: one resting place.
        _itemNormlas.push_back(0);
        return;
    }
    // Positions past the end of the scroll range cannot be reached, so they are no items.
    const float slack = step * 0.01f;
    // With items 300 wide, spacing 20, a viewport of 400 and three items, padding is 50, content
    // 1040, range 640 and step 320, which gives 0, 0.5 and 1. The slack keeps the last item when
    // repeated addition lands just past the range, and fmin holds it at 1.
    for (float s = 0; s < c - _padding && s <= range + slack; s += step)
        _itemNormlas.push_back(std::fmin(s / range, 1.0f));
}

void SnapScrollView::OnScrolled() {
    if (_snapping || _isOnDrag) return;
    if (std::fabs(velocity().x) <= _snapLimitVelocity) StartSnap();
}

void SnapScrollView::OnBeginDrag(Engine::PointerEventData& eventData) {
    if (_dragLock) return;
    OnBeginScrollEvent.Invoke();
    _isOnDrag = true;
    _awaitingSnap = false;
    StopSnap();
    Engine::ScrollRect::OnBeginDrag(eventData);
}

void SnapScrollView::OnDrag(Engine::PointerEventData& eventData) {
    if (_dragLock) return;
    Engine::ScrollRect::OnDrag(eventData);
}

void SnapScrollView::OnEndDrag(Engine::PointerEventData& eventData) {
    if (_dragLock) return;
    _isOnDrag = false;
    Engine::ScrollRect::OnEndDrag(eventData);
    const float vx = velocity().x;
    _awaitingSnap = true;
    // Only a nearly still release snaps here. With the default limits, a release at 50 is left to
    // the next OnScrolled or LateUpdate, since 50 is already under 100, while one at 800 coasts
    // first.
    if (-_snapThreshold <= vx && vx < _snapThreshold) StartSnap();
}

void SnapScrollView::LateUpdate() {
    Engine::ScrollRect::LateUpdate();
    if (_awaitingSnap && !_snapping && !_isOnDrag && std::fabs(velocity().x) <= _snapLimitVelocity) StartSnap();
}

void SnapScrollView::StartSnap() {
    // Returning before _awaitingSnap is cleared keeps the snap owed, so LateUpdate can try again
    // later.
    if (_itemNormlas.empty() || !isActiveAndEnabled()) return;
    StopSnap();
    _awaitingSnap = false;
    // The snap owns the position from here: no coasting on top of it.
    StopMovement();
    _snapping = true;
    Engine::RoutineHandle handle = StartRoutine(Co_Snap());
    // If the routine ran to its end inside StartRoutine, _snapping is already false and the
    // finished handle must not be stored.
    if (_snapping) _coSnap = handle;
}

void SnapScrollView::StopSnap() {
    StopRoutine(_coSnap);
    _coSnap = {};
    // A stopped routine never reaches its own last lines, so the flag is cleared for it here.
    _snapping = false;
}

Engine::Routine SnapScrollView::Co_Snap() {
    const float p = horizontalNormalizedPosition();
    int nearest = 0;
    // With items at 0, 0.5 and 1, a position of 0.3 picks index 1. The strict comparison gives a
    // tie, such as 0.25, to the lower index.
    for (int i = 1; i < TotalItemCount(); ++i)
        if (std::fabs(_itemNormlas[i] - p) < std::fabs(_itemNormlas[nearest] - p)) nearest = i;
    // The snap reports its item before it moves, whereas Co_Glide reports on arrival.
    SetItemIndex(nearest);
    const float target = _itemNormlas[nearest];
    float elapsed = 0;
    while (elapsed < _snapLimitDuration) {
        SetHorizontalNormalizedPosition(p + _curve.Evaluate(elapsed / _snapLimitDuration) * (target - p));
        co_await Engine::RoutineWait::NextFrame();
        elapsed += Engine::Time::deltaTime();
    }
    // The loop ends before the curve reaches 1, so the exact target is set here, while _snapping
    // still keeps OnScrolled from starting another snap.
    SetHorizontalNormalizedPosition(target);
    _coSnap = {};
    _snapping = false;
    // Raised after the state is cleared, so a listener can start a new movement from here. Glides
    // do not raise it.
    OnEndedScrollEvent.Invoke();
}

void SnapScrollView::GoItemPos(int index, bool immediate) {
    if (index < 0 || index >= TotalItemCount()) return;
    StopSnap();
    if (immediate) {
        const bool was = _isOnDrag;
        // Posing as a drag makes OnScrolled ignore the jump; the real value is put back straight
        // after.
        _isOnDrag = true;
        SetHorizontalNormalizedPosition(_itemNormlas[index]);
        _isOnDrag = was;
        SetItemIndex(index);
        return;
    }
    // The stored index can lie past the end once ResetItemNormals has shortened the list; item 0
    // then stands in for it.
    const int current = _itemIndex >= 0 && _itemIndex < TotalItemCount() ? _itemIndex : 0;
    StopMovement();
    _snapping = true;
    Engine::RoutineHandle handle = StartRoutine(Co_Glide(_itemNormlas[current], _itemNormlas[index], index));
    if (_snapping) _coSnap = handle;
}

Engine::Routine SnapScrollView::Co_Glide(float from, float to, int index) {
    float elapsed = 0;
    while (elapsed < GLIDE_SECONDS) {
        SetHorizontalNormalizedPosition(from + _curve.Evaluate(elapsed / GLIDE_SECONDS) * (to - from));
        co_await Engine::RoutineWait::NextFrame();
        elapsed += Engine::Time::deltaTime();
    }
    SetHorizontalNormalizedPosition(to);
    _coSnap = {};
    _snapping = false;
    SetItemIndex(index);
}

void SnapScrollView::SetItemIndex(int index) {
    // The index starts at 0, so settling on the first item at the start raises no event.
    if (index == _itemIndex) return;
    _itemIndex = index;
    OnChangeItemIndexEvent.Invoke(index);
}

}  // namespace Quillfern::UI
