// Content and a counter for the currency tests: a canvas with an effector (a small pool grown in
// small steps), a spread point, an absorb target and a counter of a test currency that lives in a
// service of the engine instance.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Runtime.h"
#include "studio/ui/CurrencyHUDBase.h"

namespace CurrencyTestKit {

// Stands in for the player's data: the stored amount, the event that announces a change, and
// tallies of what the counter did. Being fetched from the current runtime's services, it starts at
// 0 with each new runtime.
struct Wallet {
    std::int32_t coins = 0;
    Engine::Event<std::int32_t> changed;
    int haptics = 0;
    int arrivals = 0;

    static Wallet& Get() { return Engine::Runtime::Current().Services().Get<Wallet>(); }
    // Stores the amount before raising the event, so a listener that reads coins sees the new
    // value.
    static void Set(std::int32_t value) {
        Get().coins = value;
        Get().changed.Invoke(value);
    }
};

// Ties the base counter to Wallet: the hooks subscribe to its event, read its amount and record
// calls, so that tests can check them without real user data or vibration.
class TestCoinHUD : public Quillfern::UI::CurrencyHUDBase {
public:
    // Starts at -1, so a counter that has applied nothing differs from one that applied 0.
    std::int32_t applied = -1;

    template <class A>
    void Serialize(A& a) {
        // Adds no fields of its own, since applied is a test record and not part of the content.
        CurrencyHUDBase::Serialize(a);
    }

protected:
    void OnDestroy_() override {}
    void Start_() override {}
    // Runs once per landed icon, so the tally can be compared with the number of icons launched.
    void OnAbsorbParticle_() override { ++Wallet::Get().arrivals; }
    void PlayHaptic() override { ++Wallet::Get().haptics; }
    // The returned connection is the handle that UnregistEvent passes to Remove to end the
    // subscription.
    Engine::Connection RegistEvent(ValueCallback callback) override { return Wallet::Get().changed.Add(callback); }
    void UnregistEvent(Engine::Connection connection) override { Wallet::Get().changed.Remove(connection); }
    void ApplyValue_ForUI_(std::int32_t value) override { applied = value; }
    std::int32_t GetCurrencyValue_FromUserData() override { return Wallet::Get().coins; }
};

// Builds the JSON for a rectangle anchored to its parent's lower left corner with a centred pivot,
// so x and y give its middle. For example, Rect(100, 100, 50, 50) covers 75 to 125 on both axes.
inline std::string Rect(float x, float y, float w, float h) {
    return R"({"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0.5, 0.5], "anchoredPosition": [)" +
           std::to_string(x) + ", " + std::to_string(y) + R"(], "sizeDelta": [)" + std::to_string(w) + ", " +
           std::to_string(h) + "]}";
}

// Writes "CurrencyTest.json" into `dir`: the effector's pool starts at `poolSize`.
inline void WriteContent(const std::filesystem::path& dir, int poolSize, bool autoGenerate) {
    // Does nothing when the directory is already there, so content can be written again for each
    // case of a test.
    std::filesystem::create_directories(dir);
    // The stream is a temporary: it replaces any earlier file and closes at the end of the
    // statement, so the text is complete before it is loaded. References in the content have the
    // form path#component, so renaming an object here means changing the paths that name it. The
    // template is inactive and has alpha 0, so it does not show itself. The effector has no size,
    // which makes its position the origin for the icons.
    std::ofstream(dir / "CurrencyTest.json")
        << R"({
  "name": "CurrencyTest", "active": true, "layer": 5,
  "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [0, 0]},
  "components": [{"type": "Canvas"}],
  "children": [
    {"name": "Spread", "active": true, "layer": 5, "rectTransform": )" +
               Rect(100, 100, 50, 50) + R"(, "components": [], "children": []},
    {"name": "Target", "active": true, "layer": 5, "rectTransform": )" +
               Rect(600, 1000, 80, 80) + R"(, "components": [], "children": []},
    {"name": "Effector", "active": true, "layer": 5, "rectTransform": )" +
               Rect(360, 640, 0, 0) + R"(,
     "components": [{"type": "CurrencyEffector", "_particleCount": )" +
               std::to_string(poolSize) + R"(, "_autoGenerate": )" + (autoGenerate ? "true" : "false") + R"(,
                     "_autoGenerateCount": 5, "_autoGenerateMaxCount": 20,
                     "_particleOrigin": "Effector/Template#CurrencyParticle",
                     "_spread_CenterPoint": "Spread", "_absorb_CenterPoint": "Target"}],
     "children": [
       {"name": "Template", "active": false, "layer": 5, "rectTransform": )" +
               Rect(0, 0, 40, 40) + R"(,
        "components": [{"type": "CanvasGroup", "alpha": 0}, {"type": "Image", "raycastTarget": false},
                       {"type": "CurrencyParticle", "_icon": "Effector/Template#Image", "_group": "Effector/Template#CanvasGroup"}],
        "children": []}
     ]},
    {"name": "Counter", "active": true, "layer": 5, "rectTransform": )" +
               Rect(600, 1000, 200, 80) + R"(,
     "components": [{"type": "TestCoinHUD", "_fx": "Effector#CurrencyEffector", "_icon": "Counter/Icon#Image", "_valueTMP": "Counter/Value#Text"}],
     "children": [
       {"name": "Icon", "active": true, "layer": 5, "rectTransform": )" +
               Rect(0, 0, 60, 60) + R"(, "components": [{"type": "Image"}], "children": []},
       {"name": "Value", "active": true, "layer": 5, "rectTransform": )" +
               Rect(100, 0, 120, 60) + R"(, "components": [{"type": "Text"}], "children": []}
     ]}
  ]
})";
}

}  // namespace CurrencyTestKit
