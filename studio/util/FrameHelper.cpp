/*
 * Measures the frame rate every frame and offers the current, lowest, highest and, if asked for,
 * averaged values to callers, listeners and an on-screen view. Init stores the settings and
 * creates a component; its Start copies them, and its Update writes the measurements into the one
 * FrameHelper object held by the current runtime's services. The static accessors and Lines read
 * that same object.
 */
#include "studio/util/FrameHelper.h"

#include <cmath>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "studio/util/FrameHelperView.h"

namespace Quillfern::Util {

FrameHelper& FrameHelper::State() { return Engine::Runtime::Current().Services().Get<FrameHelper>(); }

// The settings are stored before the component is created because its Start reads them from State.
// When a component already exists, only the stored settings change.
void FrameHelper::Init(bool useAvg, int avgCount) {
    FrameHelper& state = State();
    state._useAvg = useAvg;
    state._avgCount = avgCount;
    if (state._comp) return;

    Engine::GameObject* go = Engine::GameObject::Create("[FrameHelper]");
    if (!go) {
        Engine::Debug::LogError("[FrameHelper.Init] 프레임 헬퍼 오브젝트를 생성하지 못했습니다.");
        return;
    }
    Engine::Object::DontDestroyOnLoad(go);
    Comp_* comp = go->AddComponent<Comp_>();
    if (!comp) {
        Engine::Debug::LogError("[FrameHelper.Init] 프레임 헬퍼 컴포넌트를 생성하지 못했습니다.");
        return;
    }
    // Set only after both creation steps succeeded, so until then Lines stays empty and a later
    // Init tries again.
    state._comp = comp;
    FrameHelperView::Attach();
}

// Resets the extremes but leaves the averages alone. The minimum starts at 300, so only a frame
// slower than that rate lowers it.
void FrameHelper::Clear() {
    FrameHelper& state = State();
    state._fps = 0;
    state._maxFps = 0;
    state._minFps = 300;
}

Engine::Connection FrameHelper::AddOnChangeFrameListener(std::function<void(float)> listener) {
    return State()._onChangeFrameAction.Add(std::move(listener));
}
void FrameHelper::RemoveOnChangeFrameListener(Engine::Connection listener) {
    State()._onChangeFrameAction.Remove(listener);
}
void FrameHelper::RemoveallOnChangeFrameListeners() { State()._onChangeFrameAction.Clear(); }

bool FrameHelper::Visible() { return State()._visible; }
void FrameHelper::SetVisible(bool visible) { State()._visible = visible; }
float FrameHelper::FPS() { return State()._fps; }
float FrameHelper::MinFPS() { return State()._minFps; }
float FrameHelper::MaxFPS() { return State()._maxFps; }
float FrameHelper::AvgFPS() { return State()._avgFps; }
float FrameHelper::OldAvgFPS() { return State()._oldAvgFps; }
bool FrameHelper::ValidAvgFPS() { return State()._validAvgFps; }

std::vector<FrameHelper::Line> FrameHelper::Lines() {
    const FrameHelper& state = State();
    if (!state._visible || !state._comp) return {};
    // Rounded to one decimal, half to even, then shown as a plain number: 60 reads "60", not "60.0".
    auto value = [](float v) { return Engine::NumberFormat::Format("{0}", Engine::NumberFormat::RoundHalfEven(v, 1)); };
    std::vector<Line> lines;
    // Asks the component rather than the stored setting, since Start turns averaging off when the
    // count is not positive.
    if (state._comp->useAvg())
        lines.push_back({value(state._avgFps) + " FPS (AVG)", Engine::Color::yellow()});
    else
        lines.push_back({value(state._fps) + " FPS", Engine::Color::black()});
    lines.push_back({value(state._minFps) + " FPS (MIN)", Engine::Color::red()});
    lines.push_back({value(state._maxFps) + " FPS (MAX)", Engine::Color::green()});
    return lines;
}

void FrameHelper::Comp_::Start() {
    const FrameHelper& state = State();
    // A count of zero or less would leave an empty window, and Update would then index into it and
    // take a remainder by zero.
    _useAvg = state._useAvg && state._avgCount > 0;
    if (!_useAvg) return;
    // The zeros count in the average until they are overwritten: with 4 slots at a steady 60 FPS
    // it reads 15, 30, 45, then 60.
    _avgFpsList.assign(static_cast<size_t>(state._avgCount), 0.0f);
    _sumFps = 0;
}

void FrameHelper::Comp_::Update() {
    FrameHelper& state = State();
    // Unscaled time keeps slow motion from distorting the rate.
    _temp = Engine::Time::unscaledDeltaTime();
    state._fps = 1.0f / _temp;
    if (state._fps > state._maxFps) state._maxFps = state._fps;
    if (state._fps < state._minFps) state._minFps = state._fps;
    if (!_useAvg) return;

    // The list is a ring whose sum is kept up to date, so no frame adds up the whole window. With
    // 60, 60, 30 the sum is 150; replacing the first 60 by 30 gives 120, an average of 40. The old
    // value must be subtracted before its slot is overwritten.
    _sumFps -= _avgFpsList[_avgIndex];
    _avgFpsList[_avgIndex] = state._fps;
    _sumFps += state._fps;
    state._avgFps = _sumFps / static_cast<float>(_avgFpsList.size());
    _avgIndex = (_avgIndex + 1) % _avgFpsList.size();

    // The extremes of the warm-up frames (loading hitches, mostly) say nothing about the game.
    if (_avgIndex == 0 && !state._validAvgFps) {
        // The index returns to 0 once every slot holds a real frame. Setting the old average to
        // the new one below means no listener is called on this frame.
        Clear();
        state._validAvgFps = true;
        state._oldAvgFps = state._avgFps;
    }
    // Compares with the last reported average, not the previous frame's, so slow drift adds up:
    // from 60, 59.5 is silent and 58.9 is reported.
    if (state._validAvgFps && std::fabs(state._oldAvgFps - state._avgFps) >= 1.0f) {
        state._oldAvgFps = state._avgFps;
        state._onChangeFrameAction.Invoke(state._avgFps);
    }
}

}  // namespace Quillfern::Util
