/*
 * Draws a Dear ImGui window over the game with frame statistics, the object tree of the active
 * scene and the fields of the selected object. Open builds the ImGui context and renderer, then
 * hooks into three places: the window's event filter, the render module's overlay event and the
 * runtime's quitting event. From then on events are fed in as they arrive and Draw builds and
 * renders one ImGui frame per overlay event. Detach undoes the hooks and frees the renderer. A
 * selection made in the tree is kept across frames and decides which fields are shown.
 */
#include "engine/devtools/DevOverlay.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/devtools/ImGuiGlRenderer.h"
#include "engine/devtools/ImGuiSdlInput.h"
#include "engine/devtools/SceneBrowserModel.h"
#include "engine/input/InputModule.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SdlInputSource.h"

namespace Engine {

namespace {

constexpr float kMargin = 8;
constexpr float kWidth = 340;
constexpr float kHeight = 520;
constexpr size_t kShownTextLimit = 160;

// Scales bytes to the 0 to 1 range ImGui uses, so 51 becomes 0.2; alpha is fixed at opaque.
ImVec4 Rgb(const unsigned char (&rgb)[3]) {
    return ImVec4(static_cast<float>(rgb[0]) / 255.0f, static_cast<float>(rgb[1]) / 255.0f, static_cast<float>(rgb[2]) / 255.0f, 1.0f);
}

// Strings are shown without JSON quotes, everything else as compact JSON. The limit counts bytes,
// and the three dots come on top of it.
std::string Shown(const nlohmann::json& value) {
    std::string text = value.is_string() ? value.get<std::string>() : value.dump();
    if (text.size() > kShownTextLimit) text = text.substr(0, kShownTextLimit) + "...";
    return text;
}

// Null when there is no input module or when its source is not the SDL window, for example another
// kind of input source.
SdlInputSource* WindowInput(Runtime& runtime) {
    InputModule* input = runtime.FindModule<InputModule>();
    return input ? dynamic_cast<SdlInputSource*>(&input->source()) : nullptr;
}

}  // namespace

void DevOverlay::ContextDeleter::operator()(ImGuiContext* context) const { ImGui::DestroyContext(context); }

std::unique_ptr<DevOverlay> DevOverlay::Open(Runtime& runtime) {
    RenderModule* render = runtime.FindModule<RenderModule>();
    SdlInputSource* input = WindowInput(runtime);
    // The renderer needs a current GL context, so Open has to be called after the window and its
    // context exist, on the thread where that context is current.
    if (!render || !render->backend() || !input || !SDL_GL_GetCurrentContext()) {
        Debug::LogWarning("[DevOverlay - Open] The developer overlay needs the game window; it is off.");
        return nullptr;
    }
    std::unique_ptr<DevOverlay> overlay(new DevOverlay());
    overlay->_runtime = &runtime;
    overlay->_context.reset(ImGui::CreateContext());
    ImGui::SetCurrentContext(overlay->_context.get());
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no imgui.ini next to wherever the game was started
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGuiStyle& style = ImGui::GetStyle();
    style.Colors[ImGuiCol_WindowBg] = Rgb(BACKGROUND_RGB);
    style.WindowRounding = 0;

    overlay->_input = std::make_unique<ImGuiSdlInput>();
    overlay->_renderer = std::make_unique<ImGuiGlRenderer>();
    // Checked before any hook is registered, so a failed start leaves no callback pointing at the
    // discarded overlay.
    if (!overlay->_renderer->ok()) {
        Debug::LogWarning("[DevOverlay - Open] The developer overlay's renderer could not start; it is off.");
        return nullptr;
    }

    // The callbacks hold this raw pointer. It stays valid when the unique_ptr is moved, but Detach
    // must remove them before the overlay dies.
    DevOverlay* self = overlay.get();
    input->SetEventFilter([self](const SDL_Event& event) {
        // ImGui works on one global current context, so each entry point selects the overlay's own
        // before calling it.
        ImGui::SetCurrentContext(self->_context.get());
        return self->_input->Feed(event);
    });
    overlay->_drawConnection = render->drawOverlay.Add([self](int width, int height) { self->Draw(width, height); });
    overlay->_quitConnection = runtime.quitting.Add([self] { self->Detach(); });
    overlay->_attached = true;
    return overlay;
}

DevOverlay::~DevOverlay() { Detach(); }

// Reached from the quitting event or the destructor, whichever comes first; the flag turns the
// later call into a no-op, so the runtime is not touched again.
void DevOverlay::Detach() {
    if (!_attached) return;
    ImGui::SetCurrentContext(_context.get());
    _attached = false;
    if (RenderModule* render = _runtime->FindModule<RenderModule>()) render->drawOverlay.Remove(_drawConnection);
    if (SdlInputSource* input = WindowInput(*_runtime)) input->SetEventFilter(nullptr);
    _runtime->quitting.Remove(_quitConnection);
    // The GL objects go while the window's context still exists (the window module is destroyed first).
    ImGui::SetCurrentContext(_context.get());
    _renderer.reset();
}

void DevOverlay::Draw(int width, int height) {
    ImGui::SetCurrentContext(_context.get());
    int windowWidth = width, windowHeight = height;
    // On high-density displays the window size differs from the drawable size in pixels. ImGui
    // input gets both; without a current window the drawable size stands in for the two.
    if (SDL_Window* window = SDL_GL_GetCurrentWindow()) SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    _input->NewFrame(windowWidth, windowHeight, width, height, Time::unscaledDeltaTime());
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(kMargin, kMargin), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(kWidth, kHeight), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Developer")) {
        DrawStats();
        DrawHierarchy();
        DrawSelectionFields();
    }
    // ImGui requires End even when Begin returned false because the window is collapsed.
    ImGui::End();
    ImGui::Render();
    _renderer->Render(*ImGui::GetDrawData(), width, height);
}

void DevOverlay::DrawStats() {
    const ImGuiIO& io = ImGui::GetIO();
    // Frame time is derived from ImGui's averaged rate, so 50 fps shows as 20 ms; a rate of zero
    // shows 0 instead of dividing by it.
    ImGui::Text("%.1f fps   %.2f ms", static_cast<double>(io.Framerate),
                io.Framerate > 0 ? 1000.0 / static_cast<double>(io.Framerate) : 0.0);
    if (RenderModule* render = _runtime->FindModule<RenderModule>()) {
        const RenderStats& stats = render->stats();
        ImGui::Text("%d draw calls   %lld triangles", stats.drawCalls, static_cast<long long>(stats.triangles));
    }
    ImGui::Separator();
}

// The tree arrives as a flat list, parents before their children, each node with its depth.
// openDepth counts the tree levels pushed and not yet popped, which must be back at zero before
// EndChild.
void DevOverlay::DrawHierarchy() {
    const Scene& scene = SceneManager::GetActiveScene();
    ImGui::Text("Scene %s", scene.name().c_str());
    const std::vector<SceneBrowserModel::Node> nodes = SceneBrowserModel::Tree(scene);
    ImGui::BeginChild("Hierarchy", ImVec2(0, 200), true);
    int openDepth = 0;
    for (size_t i = 0; i < nodes.size();) {
        const SceneBrowserModel::Node& node = nodes[i];
        // After open nodes at depths 0 and 1 and a leaf at 2, a next node at depth 0 pops two
        // levels.
        for (; openDepth > node.depth; --openDepth) ImGui::TreePop();
        ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
        // Leaves push no level, so they must not be counted in openDepth.
        if (!node.hasChildren) flags |= ImGuiTreeNodeFlags_Leaf | ImGuiTreeNodeFlags_NoTreePushOnOpen;
        if (_selected == node.object) flags |= ImGuiTreeNodeFlags_Selected;
        if (!node.activeSelf) ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyle().Colors[ImGuiCol_TextDisabled]);
        // The handle index serves as the ImGui ID, so siblings with equal names stay apart and a
        // renamed object keeps its open state.
        const auto id = reinterpret_cast<void*>(static_cast<uintptr_t>(node.object.Handle().index));
        const bool open = ImGui::TreeNodeEx(id, flags, "%s", node.name.c_str());
        // Matches the push above under the same condition; the style stack has to stay balanced
        // for each node.
        if (!node.activeSelf) ImGui::PopStyleColor();
        if (ImGui::IsItemClicked()) _selected = node.object;
        ++i;
        if (!node.hasChildren) continue;
        // An open node has pushed a level. For a closed one, all following deeper nodes are its
        // descendants and are skipped up to the next node at its depth or above.
        if (open) {
            ++openDepth;
        } else {
            while (i < nodes.size() && nodes[i].depth > node.depth) ++i;
        }
    }
    for (; openDepth > 0; --openDepth) ImGui::TreePop();
    ImGui::EndChild();
}

void DevOverlay::DrawSelectionFields() {
    // The selection is resolved anew on each draw, so a reference that yields no object shows the
    // hint instead.
    GameObject* object = _selected.get();
    if (!object) {
        ImGui::TextDisabled("Select an object to see its components.");
        return;
    }
    ImGui::Text("%s", object->name().c_str());
    ImGui::BeginChild("Fields", ImVec2(0, 0), true);
    const std::vector<SceneBrowserModel::ComponentFields> components = SceneBrowserModel::Components(*object);
    for (size_t c = 0; c < components.size(); ++c) {
        const SceneBrowserModel::ComponentFields& entry = components[c];
        // Widget IDs come from labels, so the index keeps two components of one type apart; the
        // inner PushID does the same for fields.
        ImGui::PushID(static_cast<int>(c));
        if (ImGui::CollapsingHeader(entry.type.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
            if (Component* component = entry.component.get()) {
                // The checkbox edits a copy, and the change goes through SetEnabled rather than
                // straight into a flag.
                bool enabled = entry.enabled;
                if (ImGui::Checkbox("enabled", &enabled)) component->SetEnabled(enabled);
            }
            for (size_t f = 0; f < entry.fields.size(); ++f) {
                const FieldBrowser::Entry& field = entry.fields[f];
                ImGui::PushID(static_cast<int>(f));
                const char* name = field.name.c_str();
                // The kind decides how the untyped pointer is cast, so it must match the real type
                // of the field. Edits are written in place at once, with no call to the component;
                // kinds without an editor appear as read-only text.
                switch (field.kind) {
                    case FieldBrowser::Kind::Bool: ImGui::Checkbox(name, static_cast<bool*>(field.value)); break;
                    case FieldBrowser::Kind::Int: ImGui::DragInt(name, static_cast<int*>(field.value)); break;
                    case FieldBrowser::Kind::Float: ImGui::DragFloat(name, static_cast<float*>(field.value), 0.01f); break;
                    case FieldBrowser::Kind::Double: ImGui::InputDouble(name, static_cast<double*>(field.value)); break;
                    // This overload from imgui_stdlib resizes the std::string while the user
                    // types.
                    case FieldBrowser::Kind::String: ImGui::InputText(name, static_cast<std::string*>(field.value)); break;
                    case FieldBrowser::Kind::Other: ImGui::TextWrapped("%s: %s", name, Shown(field.shown).c_str()); break;
                }
                ImGui::PopID();
            }
        }
        ImGui::PopID();
    }
    ImGui::EndChild();
}

}  // namespace Engine
