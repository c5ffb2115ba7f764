// FrameHelper: the frame-rate meter. Init puts a meter component on a "[FrameHelper]" object
// that survives scene loads; from then on every frame updates the current, lowest and highest
// frame rate and, with averaging, the mean over a ring of the last frames.
//
// The ring's first fill is a warm-up: when it completes, the extremes start over and the average
// becomes valid. From then on the change listeners hear the average each time it has moved by
// one frame per second or more.
//
// The state belongs to the engine instance (the service registry), so a new instance starts with
// a fresh meter. The drawing itself is the UI's job: Lines() gives the text and colour of each
// line to show.
#pragma once

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "studio/util/BehaviourBase.h"

namespace Quillfern::Util {

class FrameHelper {
public:
    struct Line {
        std::string text;
        Engine::Color color;
    };

    class Comp_ : public BehaviourBase {
    public:
        void Start() override;
        void Update() override;

        bool useAvg() const { return _useAvg; }

    private:
        bool _useAvg = false;
        std::vector<float> _avgFpsList;
        float _sumFps = 0;
        size_t _avgIndex = 0;
        float _temp = 0;
    };

    // Only the service registry makes one; everything else goes through the static calls.
    FrameHelper() = default;

    static void Init(bool useAvg, int avgCount);
    static void Clear();

    static Engine::Connection AddOnChangeFrameListener(std::function<void(float)> listener);
    static void RemoveOnChangeFrameListener(Engine::Connection listener);
    static void RemoveallOnChangeFrameListeners();

    static bool Visible();
    static void SetVisible(bool visible);
    static float FPS();
    static float MinFPS();
    static float MaxFPS();
    static float AvgFPS();
    static float OldAvgFPS();
    static bool ValidAvgFPS();

    // The meter's three lines (current or average, lowest, highest); none while it is hidden or
    // before Init.
    static std::vector<Line> Lines();

private:
    static FrameHelper& State();

    bool _visible = false;
    float _fps = 0;
    float _minFps = std::numeric_limits<float>::max();
    float _maxFps = 0;
    float _avgFps = 0;
    float _oldAvgFps = 0;
    bool _validAvgFps = false;
    bool _useAvg = false;
    int _avgCount = 0;
    Engine::Ref<Comp_> _comp;
    Engine::Event<float> _onChangeFrameAction;
};

}  // namespace Quillfern::Util
