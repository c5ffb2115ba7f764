// DevOverlay: the developer overlay of `--dev` window runs, drawn with Dear ImGui over the
// finished frame: frame rate and frame time, draw calls and triangles, and the active scene's
// object tree, where the selected object lists each component with its serialized fields
// (booleans, numbers and strings editable in place). While the overlay wants the mouse or the
// keyboard, those events do not reach the game.
//
//   if (auto overlay = DevOverlay::Open(runtime)) runtime.AddModule(std::move(overlay));
//
// Needs the window (its GL context and its SDL input source); opened after SdlWindow.
#pragma once

#include <memory>

#include "engine/core/Connection.h"
#include "engine/core/EngineModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

struct ImGuiContext;

namespace Engine {

class ImGuiGlRenderer;
class ImGuiSdlInput;
class Runtime;

class DevOverlay : public EngineModule {
public:
    // The overlay's window background, which the screenshot test looks for.
    static constexpr unsigned char BACKGROUND_RGB[3] = {24, 32, 80};

    // The overlay, or nullptr (logged) without a window to draw in.
    static std::unique_ptr<DevOverlay> Open(Runtime& runtime);
    ~DevOverlay() override;
    DevOverlay(const DevOverlay&) = delete;
    DevOverlay& operator=(const DevOverlay&) = delete;

private:
    struct ContextDeleter {
        void operator()(ImGuiContext* context) const;
    };

    DevOverlay() = default;
    void Detach();
    void Draw(int width, int height);
    void DrawStats();
    void DrawHierarchy();
    void DrawSelectionFields();

    Runtime* _runtime = nullptr;
    std::unique_ptr<ImGuiContext, ContextDeleter> _context;
    std::unique_ptr<ImGuiSdlInput> _input;
    std::unique_ptr<ImGuiGlRenderer> _renderer;
    Connection _drawConnection, _quitConnection;
    bool _attached = false;
    Ref<GameObject> _selected;
};

}  // namespace Engine
