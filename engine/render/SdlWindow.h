// SdlWindow: the desktop client's window: an SDL2 window with an OpenGL 3.3 core context (through
// libepoxy), the GL renderer installed in the render module, and the window's input installed in
// the input module. As an engine module it turns window events into the application's
// notifications (focus, minimise as pause, close as quit), keeps Screen's size in step with the
// drawable size, and presents each frame, holding the target frame rate.
//
//   std::string error;
//   auto window = SdlWindow::Open(runtime, {}, error);   // nullptr: no display or no GL 3.3
//   if (!window) { print error; fall back to headless }
//   runtime.AddModule(std::move(window));
//
// Only the desktop path creates it: headless runs never touch SDL video.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineModule.h"

namespace Engine {

class GlRenderer;
class Runtime;

class SdlWindow : public EngineModule {
public:
    struct Settings {
        int width = 540;
        int height = 960;
        std::string title = "Slime";
        bool vsync = true;
    };

    // The window, or nullptr with `error` saying why (no display, no OpenGL 3.3 core context).
    static std::unique_ptr<SdlWindow> Open(Runtime& runtime, const Settings& settings, std::string& error);
    // Whether a window with an OpenGL 3.3 core context can be opened, without keeping one; false
    // with `error` saying why.
    static bool Probe(std::string& error);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    void PollInput() override;
    void EndFrame() override;

    int drawableWidth() const { return _drawableWidth; }
    int drawableHeight() const { return _drawableHeight; }

private:
    struct WindowDeleter {
        void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    };
    struct ContextDeleter {
        void operator()(void* context) const { SDL_GL_DeleteContext(context); }
    };

    SdlWindow() = default;
    static void SetContextAttributes();
    void Detach();
    void Handle(const SDL_Event& event);
    void UpdateDrawableSize();
    void HoldFrameRate();

    Runtime* _runtime = nullptr;
    std::unique_ptr<SDL_Window, WindowDeleter> _window;
    std::unique_ptr<void, ContextDeleter> _context;
    std::shared_ptr<std::vector<SDL_Event>> _windowEvents = std::make_shared<std::vector<SDL_Event>>();
    GlRenderer* _renderer = nullptr;  // owned by the render module until Detach
    int _drawableWidth = 0, _drawableHeight = 0;
    bool _vsync = false;
    bool _minimised = false;
    double _lastPresent = 0;
};

}  // namespace Engine
