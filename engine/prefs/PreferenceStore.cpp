/*
 * Keeps typed preferences in memory and persists them as one JSON file. Load parses the file
 * through a callback that gathers entries as they complete, decodes each one and keeps the good
 * ones even when the rest is damaged. Setters and deletions only change the map and mark it dirty;
 * Save and Flush then write the whole map through Persist. A file found damaged is first kept
 * under a second name, so the write that replaces it loses nothing.
 */
#include "engine/prefs/PreferenceStore.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"

namespace Engine {

namespace {

using Json = nlohmann::json;

// Written to each file and compared on load; another number marks the file as damaged, but its
// readable entries are still kept.
constexpr int kVersion = 1;
// Past this many, a damaged file's bad entries are counted rather than listed.
constexpr size_t kListedProblems = 8;

// Dumping as JSON escapes quotes and control characters, and the replace handler stops invalid
// UTF-8 in a key from throwing while a message is built.
std::string QuotedText(std::string_view text) {
    return Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string QuotedPath(const std::filesystem::path& path) { return "\"" + path.string() + "\""; }

Json FloatToJson(float value) {
    const uint32_t bits = std::bit_cast<uint32_t>(value);
    // JSON has no number for infinity or NaN, so their bits are written as hex text: +infinity
    // becomes "0x7f800000". This also preserves which NaN it was.
    if (!std::isfinite(value)) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "0x%08x", static_cast<unsigned>(bits));
        return hex;
    }
    // The float's exact double value always reads back to the same bits, but prints as
    // 0.10000000149011612. The float's shortest decimal, read as a double and then narrowed, reads
    // back the same for every float but ±7.038531e-26, so the file gets it unless it would not.
    char text[32];
    const auto printed = std::to_chars(text, text + sizeof text, value);
    double shortest = 0;
    std::from_chars(text, printed.ptr, shortest);
    return std::bit_cast<uint32_t>(static_cast<float>(shortest)) == bits ? shortest : static_cast<double>(value);
}

std::optional<float> FloatFromJson(const Json& v) {
    if (v.is_number()) {
        const double d = v.get<double>();
        // Beyond FLT_MAX plus half an ulp the value would round to infinity.
        if (!(std::fabs(d) < 0x1.ffffffp+127)) return std::nullopt;
        return static_cast<float>(d);
    }
    if (!v.is_string()) return std::nullopt;
    const std::string& s = v.get_ref<const std::string&>();
    uint32_t bits = 0;
    // Exactly "0x" and eight digits, as FloatToJson writes them.
    if (s.size() != 10 || s.compare(0, 2, "0x") != 0) return std::nullopt;
    const auto parsed = std::from_chars(s.data() + 2, s.data() + s.size(), bits, 16);
    // from_chars stops quietly at the first character that is not a hex digit, so the end pointer
    // must be checked too.
    if (parsed.ec != std::errc() || parsed.ptr != s.data() + s.size()) return std::nullopt;
    return std::bit_cast<float>(bits);
}

Json Encode(const std::variant<int, float, std::string>& value) {
    // The type tag is what tells a float stored as hex text from a string with the same
    // characters.
    if (const int* i = std::get_if<int>(&value)) return {{"t", "int"}, {"v", *i}};
    if (const float* f = std::get_if<float>(&value)) return {{"t", "float"}, {"v", FloatToJson(*f)}};
    return {{"t", "string"}, {"v", std::get<std::string>(value)}};
}

// Empty when the entry is well-formed; otherwise why it is not.
std::string Decode(const Json& entry, std::variant<int, float, std::string>& out) {
    if (!entry.is_object()) return "not an object";
    const auto t = entry.find("t");
    const auto v = entry.find("v");
    if (t == entry.end() || !t->is_string()) return "no type";
    if (v == entry.end()) return "no value";
    const std::string& type = t->get_ref<const std::string&>();
    if (type == "int") {
        constexpr int64_t lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
        // The parser stores non-negative integers as unsigned, so these are checked first and as
        // unsigned: 18446744073709551615 read as int64_t would become -1 and pass the range test.
        // A number with a fraction part, even 3.0, is refused.
        const bool fits = v->is_number_unsigned()  ? v->get<uint64_t>() <= static_cast<uint64_t>(hi)
                          : v->is_number_integer() ? v->get<int64_t>() >= lo && v->get<int64_t>() <= hi
                                                   : false;
        if (!fits) return "value is not a 32-bit integer";
        out = static_cast<int>(v->get<int64_t>());
    } else if (type == "float") {
        const std::optional<float> f = FloatFromJson(*v);
        if (!f) return "value is not a float";
        out = *f;
    } else if (type == "string") {
        if (!v->is_string()) return "value is not a string";
        out = v->get<std::string>();
    } else {
        return "unknown type " + QuotedText(type);
    }
    return {};
}

// What a parse saw of the file, kept even when it stops at an error partway through.
struct Scan {
    // In file order, with repeated keys still present; Load settles those.
    std::vector<std::pair<std::string, Json>> entries;
    std::optional<Json> version;
    bool sawEntries = false;
};

// Collects each entry as soon as its value is complete, so a file cut short still gives up
// every entry written before the cut.
Json::parser_callback_t Collector(Scan& scan) {
    // The callback's state lives in the lambda, while `scan` is held by reference and must outlive
    // the parse. Members of the root arrive at depth 1 and the entries inside "entries" at depth
    // 2.
    return [&scan, topKey = std::string(), entryKey = std::string(), inEntries = false](
               int depth, Json::parse_event_t event, Json& parsed) mutable {
        using Event = Json::parse_event_t;
        if (depth == 1) {
            if (event == Event::key) {
                topKey = parsed.get<std::string>();
                // Each new top-level key ends the collecting, so members of some other top-level
                // object are not taken for entries.
                inEntries = false;
            } else if (event == Event::object_start && topKey == "entries") {
                inEntries = scan.sawEntries = true;
            } else if (event == Event::value && topKey == "version") {
                scan.version = parsed;
            }
        } else if (depth == 2 && inEntries) {
            // An entry is taken at object_end, when its fields are complete. Plain values and
            // arrays are collected as well, so that Decode can report them as malformed.
            if (event == Event::key)
                entryKey = parsed.get<std::string>();
            else if (event == Event::value || event == Event::object_end || event == Event::array_end)
                scan.entries.emplace_back(entryKey, parsed);
        }
        return true;
    };
}

void Parse(const std::string& text, Scan& scan, std::vector<std::string>& problems) {
    // A parse error leaves whatever `scan` had gathered by then, and Load goes on to use it.
    try {
        const Json root = Json::parse(text, Collector(scan));
        if (!root.is_object()) {
            problems.push_back("the top level is not an object");
            return;
        }
        if (!scan.sawEntries) problems.push_back("no \"entries\" object");
        if (scan.version != Json(kVersion))
            problems.push_back(scan.version ? "unknown version " + scan.version->dump() : "no version");
    } catch (const Json::parse_error& e) {
        problems.push_back("not valid JSON at byte " + std::to_string(e.byte) + " (" + e.what() + ")");
    } catch (const Json::exception& e) {
        problems.push_back(std::string("not valid JSON (") + e.what() + ")");
    }
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : _file(std::move(file)) {}

void PreferenceStore::Load() {
    _entries.clear();
    _dirty = _damaged = _failing = false;

    std::string error;
    const std::optional<std::string> text = AtomicFile::Read(_file, &error);
    std::vector<std::string> problems;
    Scan scan;
    if (!text) {
        std::error_code ec;
        // A file that does not exist is a normal empty start and is not reported; any other read
        // failure counts as damage.
        if (std::filesystem::status(_file, ec).type() == std::filesystem::file_type::not_found) return;
        problems.push_back(error);
    } else {
        Parse(*text, scan, problems);
    }

    std::vector<std::string> badKeys;
    for (auto& [key, entry] : scan.entries) {
        Value value;
        std::string why = Decode(entry, value);
        if (why.empty()) {
            // For a repeated key the last entry wins.
            _entries.insert_or_assign(std::move(key), std::move(value));
        } else {
            // That holds for a malformed one too: a good entry followed by a bad one with the same
            // key leaves the key unset, not at the older value.
            _entries.erase(key);
            badKeys.push_back(QuotedText(key) + " (" + why + ")");
        }
    }
    if (!badKeys.empty()) {
        std::string list = "malformed entries skipped: ";
        for (size_t i = 0; i < badKeys.size() && i < kListedProblems; ++i) list += (i ? ", " : "") + badKeys[i];
        // With 10 bad entries, 8 are listed, followed by "and 2 more".
        if (badKeys.size() > kListedProblems)
            list += " and " + std::to_string(badKeys.size() - kListedProblems) + " more";
        problems.push_back(std::move(list));
    }
    if (problems.empty()) return;

    _damaged = true;
    std::string message = "PlayerPrefs: " + QuotedPath(_file) + ": ";
    for (size_t i = 0; i < problems.size(); ++i) message += (i ? "; " : "") + problems[i];
    message += ". Entries kept: " + std::to_string(_entries.size()) + ". The file stays as it is until a preference "
               "changes, and is then kept as " + QuotedPath(_file.string() + ".corrupt") + ".";
    Debug::LogError(message);
}

// Storing an equal value leaves the store clean, so it causes no write. Values of different types
// never compare equal: int 1 replaces float 1.
void PreferenceStore::Set(std::string_view key, Value value) {
    const auto it = _entries.find(key);
    if (it == _entries.end()) {
        _entries.emplace(std::string(key), std::move(value));
    } else {
        const float* had = std::get_if<float>(&it->second);
        const float* has = std::get_if<float>(&value);
        // Floats compare by bits: NaN is then the same as itself and -0 differs from 0, as in the file.
        const bool same = had && has ? std::bit_cast<uint32_t>(*had) == std::bit_cast<uint32_t>(*has)
                                     : it->second == value;
        if (same) return;
        it->second = std::move(value);
    }
    _dirty = true;
}

void PreferenceStore::SetInt(std::string_view key, int value) { Set(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PreferenceStore::SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const auto it = _entries.find(key);
    const int* value = it == _entries.end() ? nullptr : std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto it = _entries.find(key);
    const float* value = it == _entries.end() ? nullptr : std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string defaultValue) const {
    const auto it = _entries.find(key);
    const std::string* value = it == _entries.end() ? nullptr : std::get_if<std::string>(&it->second);
    if (value) return *value;
    return defaultValue;
}

// True whatever type the key holds, so a typed getter may still return its default.
bool PreferenceStore::HasKey(std::string_view key) const { return _entries.find(key) != _entries.end(); }

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto it = _entries.find(key);
    if (it == _entries.end()) return;
    _entries.erase(it);
    _dirty = true;
}

void PreferenceStore::DeleteAll() {
    if (_entries.empty()) return;
    _entries.clear();
    _dirty = true;
}

// An explicit save logs every failure.
bool PreferenceStore::Save() { return Persist(true); }

// Logs only the first failure of a run: once a write has failed, further flushes retry silently
// until one succeeds.
bool PreferenceStore::Flush() { return Persist(!_failing); }

bool PreferenceStore::Persist(bool reportFailure) {
    if (!_dirty) return true;
    std::string error;
    if (!Write(error)) {
        if (reportFailure) Debug::LogError("PlayerPrefs: cannot save " + QuotedPath(_file) + ": " + error);
        _failing = true;
        return false;
    }
    // Cleared only after the write succeeded, so a failed one leaves the changes pending.
    _dirty = _failing = false;
    return true;
}

bool PreferenceStore::Write(std::string& error) {
    // Must come before the write, which would otherwise replace the only copy of the damaged data;
    // if it fails, nothing is written.
    if (_damaged && !SetAsideDamaged(error)) return false;
    Json entries = Json::object();
    for (const auto& [key, value] : _entries) entries.emplace(key, Encode(value));
    Json root = Json::object();
    root["version"] = kVersion;
    root["entries"] = std::move(entries);
    // Without the replace handler, dump would throw on a string that is not valid UTF-8; such
    // bytes are stored as the replacement character instead.
    return AtomicFile::Write(_file, root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n", &error);
}

bool PreferenceStore::SetAsideDamaged(std::string& error) {
    const std::filesystem::path aside = _file.string() + ".corrupt";
    // Copied rather than moved, so the original stays in place if the write that follows fails.
    if (const std::optional<std::string> bytes = AtomicFile::Read(_file)) {
        if (!AtomicFile::Write(aside, *bytes, &error)) return false;
    } else {
        std::error_code ec;
        // What cannot be copied (a file without read permission) can still be moved aside whole.
        if (std::filesystem::status(_file, ec).type() != std::filesystem::file_type::not_found) {
            std::filesystem::rename(_file, aside, ec);
            if (ec) {
                error = "cannot keep the damaged file as " + QuotedPath(aside) + ": " + ec.message();
                return false;
            }
        }
    }
    // Also reached when the file has vanished, as there is nothing left to keep. Later writes then
    // skip this step.
    _damaged = false;
    return true;
}

}  // namespace Engine
