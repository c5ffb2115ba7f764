// PlayerPrefs: the engine's preference calls, on the current engine instance's PreferenceStore.
//
// Changes reach the file at the end of the frame in which they were made, at shutdown, or at
// once with Save(). See PreferenceStore for the file and for what happens to a damaged one.
#pragma once

#include <string>
#include <string_view>

namespace Engine {

class PlayerPrefs {
public:
    static void SetInt(std::string_view key, int value);
    // `defaultValue` when the key is missing or holds another type.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.f);
    static void SetString(std::string_view key, std::string value);
    static std::string GetString(std::string_view key, std::string defaultValue = "");
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // A failure is logged; the changes stay pending and the next frame tries again.
    static void Save();
};

}  // namespace Engine
