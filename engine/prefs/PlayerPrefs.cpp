/*
 * Forwards each static preference call to the store of the current engine instance and keeps no
 * state of its own, so the calls need a current Runtime.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "engine/prefs/PreferenceStore.h"

namespace Engine {

namespace {
// Looked up anew on every call; a cached reference would go on pointing at the store of an earlier
// instance after the Runtime changed.
PreferenceStore& Store() { return Runtime::Current().Prefs(); }
}  // namespace

void PlayerPrefs::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
// The string is taken by value and moved on, which saves a second copy.
void PlayerPrefs::SetString(std::string_view key, std::string value) { Store().SetString(key, std::move(value)); }
std::string PlayerPrefs::GetString(std::string_view key, std::string defaultValue) {
    return Store().GetString(key, std::move(defaultValue));
}
bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
void PlayerPrefs::Save() { Store().Save(); }

}  // namespace Engine
