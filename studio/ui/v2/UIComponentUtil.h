// UIComponentUtil: look-ups of a view's parts by path below the view ("Panel/Close"), with a
// logged error for a missing start or part.
//
//   auto* close = UIComponentUtil::FindComponent<Engine::Button>(this, "Panel/Close");
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "studio/util/TypeName.h"

namespace Quillfern::UIv2 {

class UIComponentUtil final {
public:
    UIComponentUtil() = delete;

    // The descendant at `path`, or none.
    static Engine::Transform* FindChild(const Engine::Transform* self, std::string_view path);

    template <class T>
    static T* FindComponent(const Engine::Transform* self, std::string_view path) {
        Engine::Transform* child = self ? self->Find(path) : nullptr;
        T* found = child ? child->gameObject().GetComponent<T>() : nullptr;
        if (!child) LogNotFound(Quillfern::Util::TypeName::Of<T>(), path);
        return found;
    }
    template <class T>
    static T* FindComponent(const Engine::Component* self, std::string_view path) {
        return FindComponent<T>(self ? &self->transform() : nullptr, path);
    }
    template <class T>
    static T* FindComponent(const Engine::GameObject* self, std::string_view path) {
        return FindComponent<T>(self ? &self->transform() : nullptr, path);
    }

private:
    static void LogNotFound(std::string_view typeName, std::string_view path);
};

}  // namespace Quillfern::UIv2
