// PreferenceStore: one engine instance's persistent key-value preferences, behind PlayerPrefs.
//
// Each key holds one int, float or string; setting a key replaces its type, and a Get with
// another type than the stored one returns the default, as games written for PlayerPrefs expect.
// Keys and strings are UTF-8 (bytes that are not valid UTF-8 reach the file as U+FFFD).
//
// The file is JSON, written whole through AtomicFile:
//   {"version": 1, "entries": {"volume": {"t": "float", "v": 0.8}, "name": {"t": "string", "v": "슬라임"}}}
// Finite floats are numbers that read back to the same bits; others are their bits in hex
// ("0x7f800000"), as JSON has no infinity or NaN.
//
// A file that cannot be read or parsed is reported with one error, and every well-formed entry
// in it, up to a parse error, is kept. The damaged file stays as it is until a preference changes;
// the first write then keeps its bytes as "<file>.corrupt" before replacing it.
//
// Not thread-safe: the main thread owns it, as it owns the rest of the engine instance.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;
    using Entries = std::map<std::string, Value, std::less<>>;

    // Touches no file: the owner calls Load once it wants the stored values.
    explicit PreferenceStore(std::filesystem::path file);

    // Replaces what is in memory, unsaved changes included, with the file's content; a missing
    // file is an empty store.
    void Load();

    void SetInt(std::string_view key, int value);
    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float defaultValue = 0.f) const;
    void SetString(std::string_view key, std::string value);
    std::string GetString(std::string_view key, std::string defaultValue = "") const;
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes unsaved changes now. Every failure is logged; the changes stay pending.
    bool Save();
    // Save for the frame loop, which calls it every frame and at shutdown: a failure that repeats
    // frame after frame is logged once, until a write succeeds again.
    bool Flush();

    // True when a change has not reached the file yet. Setting a key to the value it already
    // holds is no change.
    bool dirty() const { return _dirty; }
    const std::filesystem::path& file() const { return _file; }
    // Every key with its value, in key order, for tools that show the whole store.
    const Entries& entries() const { return _entries; }

private:
    void Set(std::string_view key, Value value);
    bool Persist(bool reportFailure);
    bool Write(std::string& error);
    bool SetAsideDamaged(std::string& error);

    std::filesystem::path _file;
    Entries _entries;
    bool _dirty = false;
    bool _damaged = false;  // the file on disk failed to load and has not been set aside yet
    bool _failing = false;  // the last write failed and was logged
};

}  // namespace Engine
