/*
 * Keeps the path formats and the singleton access behind PrefabLoader; the caching load itself is
 * the GetPrefab template in the header. On a cache miss GetPrefab asks PathFormatOf for the type's
 * format, and PathOf turns it and the id into a path. A type's format must therefore be added
 * before its first load, and replacing it leaves templates already cached as they are.
 */
#include "studio/util/PrefabLoader.h"

#include <memory>
#include <string_view>

#include "engine/core/Runtime.h"

namespace Quillfern::Util {

PrefabLoader::PrefabLoader() = default;

PrefabLoader::~PrefabLoader() = default;

PrefabLoader& PrefabLoader::Instance() {
    Engine::ServiceRegistry& services = Engine::Runtime::Current().Services();
    if (auto* loader = services.Find<PrefabLoader>()) return *loader;
    return services.Set(std::unique_ptr<PrefabLoader>(new PrefabLoader()));
}

void PrefabLoader::AddResourcePathes(const std::vector<std::type_index>& types,
                                     const std::vector<std::string>& pathFormats) {
    // Checked before anything is stored, so a mismatched call changes no format.
    if (types.empty() || types.size() != pathFormats.size()) {
        Engine::Debug::LogError("[PrefabLoader.AddResourcePathes] 매개변수가 정상적이지 않습니다.");
        return;
    }
    for (size_t i = 0; i < types.size(); ++i) _resourcePathSet.insert_or_assign(types[i], pathFormats[i]);
}

const std::string* PrefabLoader::PathFormatOf(std::type_index type) const {
    auto found = _resourcePathSet.find(type);
    return found == _resourcePathSet.end() ? nullptr : &found->second;
}

std::string PrefabLoader::PathOf(const std::string& format, int id) {
    constexpr std::string_view placeholder = "{0}";
    const std::string text = std::to_string(id);
    std::string path;
    size_t start = 0;
    // For "M_{0}" and id 7: at = 2 appends "M_" and "7", start becomes 5, and the empty rest
    // completes "M_7".
    for (size_t at = format.find(placeholder); at != std::string::npos; at = format.find(placeholder, start)) {
        path.append(format, start, at - start).append(text);
        start = at + placeholder.size();
    }
    return path.append(format, start);
}

}  // namespace Quillfern::Util
