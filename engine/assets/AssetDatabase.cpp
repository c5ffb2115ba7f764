/*
 * Loads assets from the content folder by extensionless path and owns them until they are
 * unloaded. Load picks a loader by the requested type, or by looking at the file when the type is
 * plain Object. The loaders share one pattern: ask Cached, find the file, build the asset, then
 * hand it to Store. All kinds share the one map _assets, so a path holds a single asset at a time.
 * A file that exists but cannot be used is stored as null and not read again, whereas a missing
 * file is not remembered and is looked for on the next call.
 */
#include "engine/assets/AssetDatabase.h"

#include <fstream>
#include <sstream>

#include "engine/assets/ScriptableObject.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/serialize/JsonReader.h"
#include "engine/serialize/ObjectBuilder.h"
#include "engine/serialize/TypeRegistry.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteSheet.h"

namespace Engine {

AssetDatabase::AssetDatabase(std::filesystem::path contentDir) : _contentDir(std::move(contentDir)) {}

AssetDatabase::~AssetDatabase() { UnloadAll(); }

bool AssetDatabase::SafePath(std::string_view path) const {
    // Asset paths come from content and tables: keep them inside the content folder.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    size_t start = 0;
    // The comparison includes the end so that a trailing slash yields one last empty part:
    // "Enemies/" is refused, as are "Enemies//Orc" and "../Orc", while "Enemies/a..b" passes.
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string_view part = path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        if (part == ".." || part.empty()) return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

// Tries the extensions in table order and returns the first regular file, so with textExtensions a
// .json hides a .txt of the same name.
std::optional<std::filesystem::path> AssetDatabase::FileOf(std::string_view path, bool textExtensions) const {
    if (!SafePath(path)) return std::nullopt;
    const std::filesystem::path base = _contentDir / std::filesystem::path(std::string(path));
    static const char* const jsonOnly[] = {".json"};
    static const char* const text[] = {".json", ".txt", ".csv", ".bytes"};
    const auto* begin = textExtensions ? std::begin(text) : std::begin(jsonOnly);
    const auto* end = textExtensions ? std::end(text) : std::end(jsonOnly);
    std::error_code ec;
    for (const auto* ext = begin; ext != end; ++ext) {
        std::filesystem::path file = base;
        // Appending, rather than replacing an extension, keeps dots in asset names: "Maps/v1.2"
        // becomes "Maps/v1.2.json".
        file += *ext;
        // With the error code overload a file system error counts as "not there" instead of
        // throwing.
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

bool AssetDatabase::Exists(std::string_view path) const { return FileOf(path, true).has_value(); }

// Both failures are logged here, so callers only need to store null for the path.
std::optional<nlohmann::json> AssetDatabase::ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        Debug::LogError("[AssetDatabase] cannot read " + file.string());
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        Debug::LogError("[AssetDatabase] " + file.string() + ": malformed JSON at byte " + std::to_string(e.byte) +
                        ": " + e.what());
        return std::nullopt;
    }
}

// `known` tells a path that was never stored from one stored as broken, since both return null.
// Callers must test it and not the pointer.
Object* AssetDatabase::Cached(std::string_view path, bool& known) const {
    auto it = _assets.find(std::string(path));
    known = it != _assets.end();
    return known ? it->second.get() : nullptr;
}

// Takes ownership and returns a plain pointer that lasts until the entry is unloaded or replaced.
// Storing over a used path destroys the asset that was there.
Object* AssetDatabase::Store(std::string_view path, std::unique_ptr<Object> object) {
    Object* raw = object.get();
    _assets[std::string(path)] = std::move(object);
    return raw;
}

GameObject* AssetDatabase::LoadPrefab(std::string_view path) {
    bool known = false;
    // The checked cast matters because the path may already hold another kind of asset; the caller
    // then gets null instead of a wrongly typed pointer.
    if (Object* cached = Cached(path, known); known) return dynamic_cast<GameObject*>(cached);
    auto file = FileOf(path, false);
    if (!file) return nullptr;
    auto doc = ReadJson(*file);
    if (!doc) return static_cast<GameObject*>(Store(path, nullptr));

    ReadContext ctx(file->string());
    PlayerLoop& loop = Runtime::Current().Loop();
    // Suspending covers both the build and the resolving of references. Any return added before
    // ResumeCallbacks would leave the loop suspended.
    loop.SuspendCallbacks();
    std::unique_ptr<GameObject> root = ObjectBuilder::BuildAsset(*doc, ctx);
    if (root) {
        GameObject* top = root.get();
        // References can be resolved only once the whole tree exists. This lookup searches below
        // the prefab's own root, and it must be set before ResolveAll.
        ctx.lookup = [top](std::string_view p) { return ObjectBuilder::FindBelow(*top, p); };
        ctx.ResolveAll();
    }
    loop.ResumeCallbacks();
    return static_cast<GameObject*>(Store(path, std::move(root)));
}

TextAsset* AssetDatabase::LoadText(std::string_view path) {
    bool known = false;
    if (Object* cached = Cached(path, known); known) return dynamic_cast<TextAsset*>(cached);
    auto file = FileOf(path, true);
    if (!file) return nullptr;
    // Binary mode keeps the bytes as they are, with no line ending conversion, which .bytes files
    // need.
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        Debug::LogError("[AssetDatabase] cannot read " + file->string());
        return static_cast<TextAsset*>(Store(path, nullptr));
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto asset = std::make_unique<TextAsset>(text.str());
    // The path carries no extension, so filename() is the whole last part; stem() would cut "v1.2"
    // down to "v1".
    asset->SetName(std::filesystem::path(std::string(path)).filename().string());
    return static_cast<TextAsset*>(Store(path, std::move(asset)));
}

AudioClip* AssetDatabase::LoadAudio(std::string_view path) {
    bool known = false;
    if (Object* cached = Cached(path, known); known) return dynamic_cast<AudioClip*>(cached);
    if (!SafePath(path)) return nullptr;
    const std::filesystem::path base = _contentDir / std::filesystem::path(std::string(path));
    std::error_code ec;
    // The first file found decides: a broken .wav is stored as null even if an .ogg stands next to
    // it.
    for (const char* ext : {".wav", ".ogg"}) {
        std::filesystem::path file = base;
        file += ext;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        // An unreadable file is logged once and remembered as broken.
        std::unique_ptr<AudioClip> clip = AudioClip::Open(file);
        if (clip) clip->SetName(std::filesystem::path(std::string(path)).filename().string());
        return static_cast<AudioClip*>(Store(path, std::move(clip)));
    }
    return nullptr;
}

Sprite* AssetDatabase::LoadSprite(std::string_view path, bool logMissing) {
    bool known = false;
    if (Object* cached = Cached(path, known); known) return dynamic_cast<Sprite*>(cached);
    std::filesystem::path file = _contentDir / std::filesystem::path(std::string(path));
    file += ".png";
    std::error_code ec;
    // The path was joined above only for use here and in the message; SafePath is tested first, so
    // a refused path never reaches the file system.
    if (!SafePath(path) || !std::filesystem::is_regular_file(file, ec)) {
        if (logMissing) Debug::LogError("[AssetDatabase] no sprite '" + std::string(path) + "' (" + file.string() + ").");
        return nullptr;
    }
    std::unique_ptr<Sprite> sprite = Sprite::LoadPng(file);
    if (sprite) sprite->SetName(file.stem().string());
    return static_cast<Sprite*>(Store(path, std::move(sprite)));
}

// Loads the sheet's image as an asset in its own right, then builds the sheet from the JSON and
// that image. `logMissing` covers only the sheet's file; a missing image is logged regardless.
SpriteSheet* AssetDatabase::LoadSpriteSheet(std::string_view path, bool logMissing) {
    bool known = false;
    if (Object* cached = Cached(path, known); known) return dynamic_cast<SpriteSheet*>(cached);
    auto file = FileOf(path, false);
    if (!file) {
        if (logMissing) Debug::LogError("[AssetDatabase] no sprite sheet '" + std::string(path) + "'.");
        return nullptr;
    }
    auto doc = ReadJson(*file);
    if (!doc) return static_cast<SpriteSheet*>(Store(path, nullptr));
    // A document that is not an object takes end() here and so falls into the same error as a
    // missing "texture".
    const auto texturePath = doc->is_object() ? doc->find("texture") : doc->end();
    if (texturePath == doc->end() || !texturePath->is_string()) {
        Debug::LogError("[AssetDatabase] " + file->string() + ": a sprite sheet needs \"texture\", the path of its image.");
        return static_cast<SpriteSheet*>(Store(path, nullptr));
    }
    const std::string texture = texturePath->get<std::string>();
    // Sheet and image need different paths because they share the cache: with both at "UI/Icons",
    // storing the sheet would replace and destroy the sprite it was built from.
    const Sprite* image = texture == path ? nullptr : LoadSprite(texture, true);
    std::unique_ptr<SpriteSheet> sheet = image ? SpriteSheet::FromJson(*doc, *image, file->string()) : nullptr;
    if (!image && texture == path)
        Debug::LogError("[AssetDatabase] " + file->string() + ": the sheet's image needs a path of its own.");
    if (sheet) sheet->SetName(file->stem().string());
    return static_cast<SpriteSheet*>(Store(path, std::move(sheet)));
}

// Creates an object of a registered type and fills its fields from the JSON. The cached object is
// returned without a type check, so callers must not assume it is of `type`.
Object* AssetDatabase::LoadSettings(std::string_view path, const SerializedType& type) {
    bool known = false;
    if (Object* cached = Cached(path, known); known) return cached;
    auto file = FileOf(path, false);
    if (!file) return nullptr;
    auto doc = ReadJson(*file);
    if (!doc) return Store(path, nullptr);
    ReadContext ctx(file->string());
    if (!doc->is_object()) {
        ctx.Error("a settings asset must be a JSON object of field values");
        return Store(path, nullptr);
    }
    const SerializedType* actual = &type;
    // A "$type" in the file wins over the type asked for. An unknown name or a component type is
    // an error and does not fall back to `type`.
    if (auto it = doc->find("$type"); it != doc->end()) {
        const SerializedType* named = it->is_string() ? Runtime::Current().Types().Find(it->get<std::string>()) : nullptr;
        if (!named || named->isComponent) {
            ctx.Error("\"$type\" " + it->dump() + " is not a registered settings type");
            return Store(path, nullptr);
        }
        actual = named;
    }
    std::unique_ptr<Object> asset = actual->create();
    asset->SetName(std::filesystem::path(std::string(path)).filename().string());
    JsonReader reader(*doc, ctx);
    actual->read(*asset, reader);
    ctx.ResolveAll();
    return Store(path, std::move(asset));
}

Object* AssetDatabase::Load(std::string_view path, const std::type_info& type) {
    // These comparisons match exact types, so a class derived from one of them goes on to the type
    // registry below.
    if (type == typeid(GameObject)) return LoadPrefab(path);
    if (type == typeid(TextAsset)) return LoadText(path);
    if (type == typeid(AudioClip)) return LoadAudio(path);
    if (type == typeid(Sprite)) return LoadSprite(path);
    if (type == typeid(SpriteSheet)) return LoadSpriteSheet(path);
    if (type != typeid(Object)) {
        const SerializedType* t = Runtime::Current().Types().Find(std::type_index(type));
        if (t && !t->isComponent) return LoadSettings(path, *t);
        Debug::LogError("[AssetDatabase] '" + std::string(path) + "': the asset type asked for is not registered.");
        return nullptr;
    }
    // Untyped: whatever the file is.
    bool known = false;
    if (Object* cached = Cached(path, known); known) return cached;
    auto file = FileOf(path, true);
    // FileOf knows only the text extensions, so finding nothing here still leaves .wav and .ogg to
    // try.
    if (!file) return LoadAudio(path);
    if (file->extension() == ".json") {
        std::ifstream in(*file);
        // Parsing without exceptions turns malformed JSON into a value that is no object, so it
        // passes both tests below and is loaded as text.
        const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        if (doc.is_object() && doc.contains("$type")) {
            const SerializedType* t =
                doc["$type"].is_string() ? Runtime::Current().Types().Find(doc["$type"].get<std::string>()) : nullptr;
            // An unregistered "$type" is no error here; the file is still tried as a prefab and
            // then as text.
            if (t) return LoadSettings(path, *t);
        }
        // One of these keys is enough to make it a prefab; JSON with none of them is returned as
        // text.
        if (doc.is_object() && (doc.contains("components") || doc.contains("children") || doc.contains("transform")))
            return LoadPrefab(path);
    }
    return LoadText(path);
}

std::string AssetDatabase::PathOf(const Object* object) const {
    // Broken files are held as null entries, so without this test a null object would get the path
    // of one of them.
    if (!object) return {};
    for (const auto& [path, asset] : _assets)
        if (asset.get() == object) return path;
    return {};
}

void AssetDatabase::Unload(const Object* object) {
    for (auto it = _assets.begin(); it != _assets.end(); ++it)
        if (it->second.get() == object) {
            // The entry leaves the map before the asset is destroyed at the return, so a
            // destructor that comes back to this database does not meet a half-erased entry.
            auto owned = std::move(it->second);
            _assets.erase(it);
            return;
        }
}

void AssetDatabase::UnloadAll() {
    // The assets are destroyed when this local goes out of scope, by which time _assets is already
    // empty. The clear() is there because a moved-from map has no guaranteed content.
    auto assets = std::move(_assets);
    _assets.clear();
}

}  // namespace Engine
