// FrameHelperView: the frame-rate meter on screen. It keeps an overlay canvas of three text lines
// in the top-left corner of the safe area and fills them from FrameHelper::Lines() every frame;
// the lines are empty while the meter is hidden.
//
//   FrameHelper::Init(true, 60);        // attaches the view to the meter's "[FrameHelper]" object
//   FrameHelper::SetVisible(true);
#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "studio/util/BehaviourBase.h"

namespace Quillfern::Util {

class FrameHelperView : public BehaviourBase {
public:
    static constexpr int FONT_SIZE = 30;
    static constexpr float MARGIN = 15;
    static constexpr float LINE_WIDTH = 0.1f;    // of the screen's width
    static constexpr float LINE_HEIGHT = 0.02f;  // of the screen's height
    static constexpr float LINE_STEP = 0.0225f;  // of the screen's height
    static constexpr int SORTING_ORDER = 32000;

    // Puts a view on the meter's object (once); none while the meter has no object.
    static FrameHelperView* Attach();

    const Engine::Text* Line(int index) const { return _lines[static_cast<size_t>(index)].get(); }

    void Awake() override;
    void LateUpdate() override;

private:
    void Layout();

    Engine::Ref<Engine::Canvas> _canvas;
    std::array<Engine::Ref<Engine::Text>, 3> _lines;
};

}  // namespace Quillfern::Util
