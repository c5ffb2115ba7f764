// AssetDatabase: the content folder as assets, loaded once by path and kept until unloaded.
//
// A path has no extension and uses '/' ("Settings/StageGlobalSettings", "text/statics/versions").
// Prefabs and settings assets are JSON files; text assets may be .json, .txt, .csv or .bytes;
// audio clips are .wav or .ogg; sprites are .png; sprite sheets are JSON naming their image.
// A missing asset gives nullptr without a log line (callers decide how bad that is); a broken
// one is logged once, with the file and the place, and gives nullptr too.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

#include <nlohmann/json.hpp>

namespace Engine {

class Object;
class GameObject;
class TextAsset;
class AudioClip;
class SerializedType;
class Sprite;
class SpriteSheet;

class AssetDatabase {
public:
    explicit AssetDatabase(std::filesystem::path contentDir);
    ~AssetDatabase();

    GameObject* LoadPrefab(std::string_view path);
    TextAsset* LoadText(std::string_view path);
    AudioClip* LoadAudio(std::string_view path);
    // Missing ones are logged when `logMissing` (a broken one always is).
    Sprite* LoadSprite(std::string_view path, bool logMissing = false);
    SpriteSheet* LoadSpriteSheet(std::string_view path, bool logMissing = false);
    // A settings asset of the registered type `type` (or of the subclass its "$type" names).
    Object* LoadSettings(std::string_view path, const SerializedType& type);
    // Dispatches on the type asked for; Object asks for whatever the file is.
    Object* Load(std::string_view path, const std::type_info& type);

    bool Exists(std::string_view path) const;
    // The path an asset was loaded from, or "" when the object is not an asset.
    std::string PathOf(const Object* object) const;
    void Unload(const Object* object);
    void UnloadAll();

    const std::filesystem::path& contentDir() const { return _contentDir; }

private:
    std::optional<std::filesystem::path> FileOf(std::string_view path, bool textExtensions) const;
    bool SafePath(std::string_view path) const;
    std::optional<nlohmann::json> ReadJson(const std::filesystem::path& file);
    Object* Cached(std::string_view path, bool& known) const;
    Object* Store(std::string_view path, std::unique_ptr<Object> object);

    std::filesystem::path _contentDir;
    std::unordered_map<std::string, std::unique_ptr<Object>> _assets;  // nullptr: known to be broken
};

}  // namespace Engine
