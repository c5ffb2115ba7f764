// SnapScrollView: a horizontal paging scroll view whose content is a row of equal items: let go,
// it settles on the nearest item, and it reports which item is current.
//
//   view->Init();                                   // once the items are in place
//   view->OnChangeItemIndexEvent.Add([](int i) { ... });
//   view->GoItemPos(2, false);                      // glide to the third item
//
// A slow release snaps at once; a fling coasts and snaps once it has slowed to
// _snapLimitVelocity. Items sit at the normalised positions of ResetItemNormals; the padding on
// each side centres the first and the last item in the viewport.
#pragma once

#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/serialize/AnimationCurve.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Quillfern::UI {

class SnapScrollView : public Engine::ScrollRect {
public:
    static constexpr float GLIDE_SECONDS = 0.25f;

    Engine::Event<> OnBeginScrollEvent;
    Engine::Event<> OnEndedScrollEvent;
    Engine::Event<int> OnChangeItemIndexEvent;

    bool IsInited() const { return _isInited; }
    int ItemIndex() const { return _itemIndex; }
    int TotalItemCount() const { return static_cast<int>(_itemNormlas.size()); }
    bool DragLock() const { return _dragLock; }
    void SetDragLock(bool locked) { _dragLock = locked; }
    const std::vector<float>& ItemNormals() const { return _itemNormlas; }

    // Measures the items and starts listening to the scroll position; once.
    void Init();
    void ResetItemNormals();
    // Nothing for an index outside the items.
    void GoItemPos(int index, bool immediate);
    void SetItemIndex(int index);

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void LateUpdate() override;
    void OnDestroy() override;

    template <class A>
    void Serialize(A& a) {
        Engine::ScrollRect::Serialize(a);
        a.Field("HLG_Contents", HLG_Contents);
        a.Field("RTF_Item", RTF_Item);
        a.Field("_curve", _curve);
        a.Field("_snapLimitVelocity", _snapLimitVelocity);
        a.Field("_snapLimitDuration", _snapLimitDuration);
        a.Field("_snapThreshold", _snapThreshold);
    }

    Engine::Ref<Engine::HorizontalLayoutGroup> HLG_Contents;
    Engine::Ref<Engine::RectTransform> RTF_Item;

private:
    void OnScrolled();
    void StartSnap();
    void StopSnap();
    Engine::Routine Co_Snap();
    Engine::Routine Co_Glide(float from, float to, int index);

    Engine::AnimationCurve _curve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float _snapLimitVelocity = 100;
    float _snapLimitDuration = 0.2f;
    float _snapThreshold = 10;
    float _itemWidth = 0;
    float _spacing = 0;
    float _padding = 0;
    std::vector<float> _itemNormlas;
    bool _isOnDrag = false;
    Engine::RoutineHandle _coSnap;
    bool _snapping = false;
    // Let go and coasting: the snap is owed once the content slows down, even where an edge
    // stops it without a change of position to report.
    bool _awaitingSnap = false;
    bool _isInited = false;
    int _itemIndex = 0;
    bool _dragLock = false;
    Engine::Connection _valueConnection;
};

}  // namespace Quillfern::UI
