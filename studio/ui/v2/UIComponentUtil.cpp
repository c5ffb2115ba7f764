/*
 * Holds the parts of the look-ups that need no template: the null check before a path search, and
 * the error text.
 */
#include "studio/ui/v2/UIComponentUtil.h"

namespace Quillfern::UIv2 {

Engine::Transform* UIComponentUtil::FindChild(const Engine::Transform* self, std::string_view path) {
    if (!self) {
        Engine::Debug::LogError("[UIv2.UIComponentUtil.FindChild] self 파라메터가 null 입니다.");
        return nullptr;
    }
    return self->Find(path);
}

void UIComponentUtil::LogNotFound(std::string_view typeName, std::string_view path) {
    // The views are copied into strings because they cannot be joined to one with +.
    Engine::Debug::LogError(std::string("[UIv2.UIComponentUtil.FindComponent<") + std::string(typeName) +
                            ">] 오브젝트를 찾지 못했습니다. path: " + std::string(path));
}

}  // namespace Quillfern::UIv2
