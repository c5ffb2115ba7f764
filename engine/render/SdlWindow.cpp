/*
 * Opens the desktop window with an OpenGL 3.3 context, connects it to a runtime and handles its
 * events and frame pace. Open installs the GL renderer as the RenderModule's backend and an SDL
 * input source in the InputModule; Detach gives both up when the runtime quits, while the context
 * and window still exist. Each frame, PollInput handles the window events the input source set
 * aside, and EndFrame shows the picture and waits out the frame. PollInput belongs after the input
 * module's own poll, or resizes and quits are handled late.
 */
#include "engine/render/SdlWindow.h"

#include <epoxy/gl.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/core/Runtime.h"
#include "engine/input/InputModule.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SdlInputSource.h"
#include "engine/ui/Screen.h"

namespace Engine {

namespace {

// SDL falls back to drivers that draw into memory when no window system answers; for the player
// that is no display at all.
bool HasDisplay(std::string& error) {
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    if (name.empty() || name == "offscreen" || name == "dummy" || name == "evdev") {
        error = "no display available";
        return false;
    }
    return true;
}

double SteadyNow() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// Without vsync and without a target the window still stops at this rate.
constexpr int kFallbackFrameRate = 60;

}  // namespace

// On failure returns null with the reason in error. Once the window object exists, an early return
// destroys it and its destructor shuts SDL down; before that, a missing display releases the
// subsystems by hand.
std::unique_ptr<SdlWindow> SdlWindow::Open(Runtime& runtime, const Settings& settings, std::string& error) {
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display available (") + SDL_GetError() + ")";
        return nullptr;
    }
    if (!HasDisplay(error)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    window->_runtime = &runtime;
    SetContextAttributes();
    window->_window.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           settings.width, settings.height,
                                           SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window->_window) {
        error = std::string("cannot open a window (") + SDL_GetError() + ")";
        return nullptr;
    }
    window->_context.reset(SDL_GL_CreateContext(window->_window.get()));
    // epoxy gives ten times the major version plus the minor, so 33 is 3.3 and 4.1 gives 41.
    if (!window->_context || epoxy_gl_version() < 33) {
        error = std::string("no OpenGL 3.3 core context (") + SDL_GetError() + ")";
        return nullptr;
    }
    // True only when vsync was asked for and SDL accepted it; otherwise HoldFrameRate has to limit
    // the rate itself.
    window->_vsync = settings.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!settings.vsync) SDL_GL_SetSwapInterval(0);

    RenderModule* render = runtime.FindModule<RenderModule>();
    auto renderer = std::make_unique<GlRenderer>();
    if (!render || !renderer->ok()) {
        error = "the OpenGL renderer could not start";
        return nullptr;
    }
    window->_renderer = renderer.get();
    render->SetBackend(std::move(renderer));
    if (InputModule* input = runtime.FindModule<InputModule>())
        input->SetSource(std::make_unique<SdlInputSource>(window->_window.get(), window->_windowEvents));
    window->UpdateDrawableSize();
    SdlWindow* self = window.get();
    // The handler holds a bare pointer, so the window must still exist when the runtime quits.
    runtime.quitting.Add([self] { self->Detach(); });
    SDL_StartTextInput();
    window->_lastPresent = SteadyNow();
    return window;
}

SdlWindow::~SdlWindow() {
    // Released by hand, context before window, because the members would otherwise outlive the
    // SDL_Quit below.
    _context.reset();
    _window.reset();
    // The window is SDL's only user; a full quit also closes SDL's session-bus connection.
    SDL_Quit();
}

void SdlWindow::Detach() {
    // The renderer needs the GL context and the input source the window: both stop using them
    // while the engine shuts down, before its modules go.
    if (auto* render = _runtime->FindModule<RenderModule>(); render && render->backend() == _renderer)
        render->SetBackend(nullptr);
    _renderer = nullptr;
    if (auto* input = _runtime->FindModule<InputModule>()) input->Scripted();
}

// Tries a hidden 16 by 16 window with the attributes Open uses, then takes everything down again,
// so a caller can learn whether a window is possible without needing a Runtime.
bool SdlWindow::Probe(std::string& error) {
    // Asking SDL without a window system in sight only prints its own complaints.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        error = "no display available (DISPLAY is not set)";
        return false;
    }
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display available (") + SDL_GetError() + ")";
        return false;
    }
    if (!HasDisplay(error)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SetContextAttributes();
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    const bool ok = context && epoxy_gl_version() >= 33;
    // Read before the clean-up, whose SDL calls could replace the message.
    if (!ok) error = std::string("no OpenGL 3.3 core context (") + SDL_GetError() + ")";
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return ok;
}

// SDL applies these when a window and its context are created, so call this after video has
// started and before SDL_CreateWindow.
void SdlWindow::SetContextAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Outlines mask their objects in the stencil buffer.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

void SdlWindow::UpdateDrawableSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window.get(), &w, &h);
    // A size of zero keeps the last good one, and an unchanged size is skipped, as one resize can
    // raise both size events.
    if (w <= 0 || h <= 0 || (w == _drawableWidth && h == _drawableHeight)) return;
    _drawableWidth = w;
    _drawableHeight = h;
    Screen::SetResolution(w, h);
    if (_renderer) _renderer->SetDrawableSize(w, h);
}

void SdlWindow::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        _runtime->RequestQuit(0);
        return;
    }
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: _runtime->NotifyFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: _runtime->NotifyFocus(false); break;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!_minimised) _runtime->NotifyPause(true);
            _minimised = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            // The flag pairs the notifications: SHOWN can also arrive when the window first opens,
            // and must not end a pause that never began.
            if (_minimised) _runtime->NotifyPause(false);
            _minimised = false;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED: UpdateDrawableSize(); break;
        default: break;
    }
}

void SdlWindow::PollInput() {
    // With the window's own input source the events were drained just before; with a scripted
    // source (the bot) the window still has to keep the queue moving.
    InputModule* input = _runtime->FindModule<InputModule>();
    const bool ownSource = input && dynamic_cast<SdlInputSource*>(&input->source());
    SDL_Event event;
    while (!ownSource && SDL_PollEvent(&event)) _windowEvents->push_back(event);
    // The batch is taken out first, so anything queued while Handle runs waits for the next call.
    const std::vector<SDL_Event> events = std::move(*_windowEvents);
    _windowEvents->clear();
    for (const SDL_Event& e : events) Handle(e);
}

void SdlWindow::HoldFrameRate() {
    // A runtime target wins even with vsync on; 0 means no wait here, as the swap is left to set
    // the pace.
    const int target = _runtime->targetFrameRate > 0 ? _runtime->targetFrameRate : (_vsync ? 0 : kFallbackFrameRate);
    if (target > 0) {
        // At a target of 50 a frame lasts 20 ms, so one that took 12 ms sleeps the other 8.
        const double next = _lastPresent + 1.0 / target;
        const double now = SteadyNow();
        if (next > now) std::this_thread::sleep_for(std::chrono::duration<double>(next - now));
    }
    // Taken after the wait, so a late frame is not made up for by shorter ones.
    _lastPresent = SteadyNow();
}

void SdlWindow::EndFrame() {
    SDL_GL_SwapWindow(_window.get());
    HoldFrameRate();
}

}  // namespace Engine
