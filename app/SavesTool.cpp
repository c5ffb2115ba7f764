/*
 * Prints the records of a data folder as JSON, after applying any KEY=VALUE changes. Run turns
 * each assignment into a Change with ParseAssignment, and ResolvePrefType then settles preference
 * types that depend on the store. Only when every change is settled does Apply pass them to the
 * game's setters, after which Flush writes them out. Describe finally reads the save files through
 * fresh record objects, while the preferences come from the runtime's store. The tables of account
 * and user fields drive the parsing, so a key exists for this tool only if it has a row there.
 */
#include "app/SavesTool.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/core/LogType.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/SlimeTypes.h"
#include "game/data/Facade_Account.h"
#include "game/data/Facade_Stage.h"
#include "game/data/SaveDataManager.h"
#include "game/data/SaveData_Account.h"
#include "game/data/SaveData_Stage.h"
#include "game/ui/UpgradeType.h"
#include "studio/QuillfernTypes.h"
#include "studio/core/FileSaveUtil.h"
#include "studio/core/JsonRecordReader.h"
#include "studio/core/JsonRecordWriter.h"
#include "studio/core/User.h"

#ifndef SLIME_CONTENT_DIR
// Used when the build defines no content folder; being a relative path, it then depends on the
// working directory.
#define SLIME_CONTENT_DIR "content"
#endif

namespace App {

namespace {

using Json = nlohmann::ordered_json;
using Quillfern::Core::FileSaveUtil;
using Quillfern::Core::User;
using Slime::Common::Facade::Facade_Account;
using Slime::Common::Facade::Facade_Stage;
using Slime::Common::SaveData::SaveData_Account;
using Slime::Common::SaveData::SaveData_Stage;
using Slime::Common::SaveData::SaveDataManager;
using Slime::Ingame::UI::Upgrade::UpgradeType;
using PrefValue = Engine::PreferenceStore::Value;

// The simulated step of each Tick in Flush; 30 frames of it are half a simulated second.
constexpr double kFrameSeconds = 1.0 / 60.0;
// A reserved save is due on the next frame; this many frames without it means the write failed.
constexpr int kMaxFlushFrames = 30;
// The kinds Describe prints, in this order. A new upgrade kind does not show in the output until
// it is added here.
constexpr std::array<UpgradeType, 3> kUpgradeTypes{UpgradeType::StartLevel, UpgradeType::Time, UpgradeType::Exp};

// One settable account value. `minimum` is the lowest number accepted, and INT32_MIN stands for no
// limit, which also keeps the limit out of the error message.
struct AccountField {
    const char* name;
    void (*set)(std::int32_t);
    std::int32_t minimum;
};

constexpr std::array<AccountField, 3> kAccountFields{{
    {SaveData_Account::KEY_COIN, &Facade_Account::SetCoin, INT32_MIN},
    {SaveData_Account::KEY_GEM, &Facade_Account::SetGem, INT32_MIN},
    // Stage numbers start at 1; below it no stage is ever played.
    {SaveData_Account::KEY_STAGE, &Facade_Account::SetStage, 1},
}};

// Gives the table a function whose type is exactly void(std::string), as the variant in UserField
// requires.
void SetBigCoin(std::string value) { User::SetBigCoin(value); }

// The type of the setter held in `set` also decides how VALUE is read: ParseAssignment picks the
// parser from it, and Apply picks the argument. Adding a field with one of these three signatures
// therefore needs only a new row.
struct UserField {
    const char* name;
    std::variant<void (*)(std::int32_t), void (*)(bool), void (*)(std::string)> set;
};

// Shared by the table row, the special cases in ParseAssignment and Usage, and the output key, so
// that they all match one spelling.
constexpr const char* kBigCoin = "big_coin";

constexpr std::array<UserField, 19> kUserFields{{
    {"score", &User::SetScore},
    {"last_ranking", &User::SetLastRanking},
    {"fb_id", &User::SetFIREBASE_UID},
    {"color", &User::SetColor},
    {"skin", &User::SetSkin},
    {"item", &User::SetItem},
    {"coin", &User::SetCoin},
    {"key", &User::SetKey},
    {"stage", &User::SetStage},
    {"adimpressionCount", &User::SetAdImpressionCount},
    {"rvimpressionCount", &User::SetRvImpressionCount},
    {"isimpressionCount", &User::SetIsImpressionCount},
    {"nick_name", &User::SetNickName},
    {"country", &User::SetCountry},
    {"is_country_unlocked", &User::SetIsCountryUnlocked},
    {"is_reward_shown", &User::SetIsRewardShown},
    {"roundCoin", &User::SetRoundCoin},
    {"isOnOpenAppAds", &User::SetIsOnOpenAppAds},
    {kBigCoin, &SetBigCoin},
}};

// `field` points into kAccountFields, which lives as long as the program, so a change can be
// copied and kept freely. UserChange points into kUserFields in the same way.
struct AccountChange {
    const AccountField* field;
    std::int32_t value;
};
struct StageChange {
    UpgradeType type;
    std::int32_t level;
};
struct UserChange {
    const UserField* field;
    std::variant<std::int32_t, bool, std::string> value;
};
// `value` is empty until the key's stored type is known.
struct PrefChange {
    std::string key;
    std::string text;
    std::optional<PrefValue> value;
};
using Change = std::variant<AccountChange, StageChange, UserChange, PrefChange>;

// from_chars knows no '+', so one is dropped first; a lone "+" is kept and fails. "12x" returns
// false but has already put 12 in `out`, so callers must not use `out` after a failure.
bool ParseInt(std::string_view text, std::int32_t& out) {
    if (text.size() > 1 && text.front() == '+') text.remove_prefix(1);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// Reads through a local, so `out` changes only on success. "1e3" reads as 1000, while "inf" and
// "nan", which from_chars does accept, are refused by the isfinite check.
bool ParseFloat(std::string_view text, float& out) {
    if (text.size() > 1 && text.front() == '+') text.remove_prefix(1);
    float value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

bool ParseBool(std::string_view text, bool& out) {
    std::string lower(text);
    // Lowers ASCII letters by hand, so the result does not depend on the locale: "TRUE" is read as
    // true.
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (lower == "true" || lower == "1") {
        out = true;
    } else if (lower == "false" || lower == "0") {
        out = false;
    } else {
        return false;
    }
    return true;
}

// Checks digits without converting them, so a number longer than any integer type passes. One
// leading '-' is allowed, but "-" alone and "+5" are refused.
bool IsDecimalInteger(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    if (text.empty()) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

const char* TypeName(const PrefValue& value) {
    if (std::holds_alternative<int>(value)) return "int";
    if (std::holds_alternative<float>(value)) return "float";
    return "string";
}

// `text` read as the type `like` holds; none when it does not read.
std::optional<PrefValue> ParseLike(const PrefValue& like, const std::string& text) {
    if (std::holds_alternative<int>(like)) {
        std::int32_t value = 0;
        if (!ParseInt(text, value)) return std::nullopt;
        return PrefValue(value);
    }
    if (std::holds_alternative<float>(like)) {
        float value = 0;
        if (!ParseFloat(text, value)) return std::nullopt;
        return PrefValue(value);
    }
    // Any text reads as a string, so a caller gets no value only for an int or a float.
    return PrefValue(text);
}

// The shortest decimal that reads back as the same float: 0.8f prints as 0.8.
double ShortestDouble(float value) {
    // Widening 0.8f directly would print 0.800000011920929. Going through the float's own shortest
    // text gives the double nearest to 0.8 instead.
    char text[32];
    const auto printed = std::to_chars(text, text + sizeof text, value);
    double shortest = 0;
    std::from_chars(text, printed.ptr, shortest);
    return shortest;
}

// The change `assignment` ("KEY=VALUE") asks for; none with `error` set when it is not one.
std::optional<Change> ParseAssignment(const std::string& assignment, std::string& error) {
    // Splits at the first '=', so the value may hold more of them: "prefs.a=b=c" sets the key "a"
    // to "b=c". An empty value gets through here and is judged by the type of its key.
    const size_t equals = assignment.find('=');
    if (equals == std::string::npos) {
        error = "--set takes KEY=VALUE, got '" + assignment + "'";
        return std::nullopt;
    }
    const std::string key = assignment.substr(0, equals);
    const std::string text = assignment.substr(equals + 1);
    // Only the first dot separates the group, so "prefs.a.b" leaves the name "a.b". With no dot,
    // `group` is the whole key and `name` is empty.
    const size_t dot = key.find('.');
    const std::string group = key.substr(0, dot);
    const std::string name = dot == std::string::npos ? "" : key.substr(dot + 1);
    const auto bad = [&](const std::string& why) {
        error = why;
        return std::nullopt;
    };

    if (group == "account") {
        for (const AccountField& field : kAccountFields) {
            if (name != field.name) continue;
            std::int32_t value = 0;
            // For "account.stage=0" the number parses but lies below the minimum of 1, so the
            // message adds "of at least 1". Coin and gem accept negative numbers.
            if (!ParseInt(text, value) || value < field.minimum)
                return bad(key + " takes a whole number" +
                           (field.minimum > INT32_MIN ? " of at least " + std::to_string(field.minimum) : "") +
                           ", got '" + text + "'");
            return AccountChange{&field, value};
        }
        return bad("unknown key '" + key + "': the account has coin, gem and stage");
    }
    if (group == "stage") {
        UpgradeType type = UpgradeType::Unknown;
        // Unknown is refused even when the name parses to it, since it is no upgrade kind that
        // could be stored.
        if (!Parse(name, type) || type == UpgradeType::Unknown)
            return bad("unknown key '" + key + "': the stage record has the upgrade levels StartLevel, Time and Exp");
        std::int32_t level = 0;
        if (!ParseInt(text, level) || level < 0)
            return bad(key + " takes a level, a whole number of at least 0, got '" + text + "'");
        return StageChange{type, level};
    }
    if (group == "user") {
        for (const UserField& field : kUserFields) {
            if (name != field.name) continue;
            UserChange change{&field, {}};
            bool read = false;
            std::string expected;
            // The alternative stored in `change.value` must match the setter's argument type,
            // because Apply fetches it by that type. It is stored before `read` is tested, but a
            // failed read returns without the change.
            if (std::holds_alternative<void (*)(std::int32_t)>(field.set)) {
                std::int32_t value = 0;
                read = ParseInt(text, value);
                change.value = value;
                expected = "a whole number";
            } else if (std::holds_alternative<void (*)(bool)>(field.set)) {
                bool value = false;
                read = ParseBool(text, value);
                change.value = value;
                expected = "true, false, 1 or 0";
            } else if (name == kBigCoin) {
                // The setter takes a string like the plain text fields, so this case must come
                // before the general one below, or any text would be accepted as a balance.
                read = IsDecimalInteger(text);
                change.value = text;
                expected = "a whole number of any length";
            } else {
                read = true;
                change.value = text;
            }
            if (!read) return bad(key + " takes " + expected + ", got '" + text + "'");
            return change;
        }
        return bad("unknown key '" + key + "': see `slime saves --help` for the fields of the user record");
    }
    if (group == "prefs") {
        // Each form pairs a prefix with a sample value whose type tells ParseLike what to read.
        // "prefs.int.lives=3" gives the key "lives" and an int, whereas "prefs.int=3" lacks the
        // second dot, matches no form and names a key "int".
        const std::array<std::pair<std::string_view, PrefValue>, 3> forms{
            {{"int.", PrefValue(0)}, {"float.", PrefValue(0.f)}, {"string.", PrefValue(std::string())}}};
        for (const auto& [prefix, like] : forms) {
            if (name.rfind(prefix, 0) != 0) continue;
            const std::string prefKey = name.substr(prefix.size());
            if (prefKey.empty()) return bad("'" + key + "' names no preference key");
            std::optional<PrefValue> value = ParseLike(like, text);
            if (!value)
                return bad(key + " takes " +
                           (std::holds_alternative<int>(like) ? "a whole number" : "a finite number") + ", got '" +
                           text + "'");
            return PrefChange{prefKey, text, std::move(value)};
        }
        if (name.empty()) return bad("'" + key + "' names no preference key");
        // The type is left open because the store is not loaded yet; Run has ResolvePrefType fill
        // it in later.
        return PrefChange{name, text, std::nullopt};
    }
    return bad("unknown key '" + key + "': keys start with account., stage., user. or prefs.");
}

// A new key takes the first type its text reads as; a stored key keeps the type the game reads.
bool ResolvePrefType(PrefChange& change, const Engine::PreferenceStore& store, std::string& error) {
    // A typed form such as prefs.int.KEY already has its value, so the stored type is not
    // consulted and may be replaced.
    if (change.value) return true;
    const auto stored = store.entries().find(change.key);
    if (stored == store.entries().end()) {
        std::int32_t i = 0;
        float f = 0;
        // The order goes from the narrowest type to the widest, because every int also reads as a
        // float and everything reads as a string. "5" becomes an int, "5.5" and "1e3" floats, and
        // "abc" a string.
        if (ParseInt(change.text, i))
            change.value = PrefValue(i);
        else if (ParseFloat(change.text, f))
            change.value = PrefValue(f);
        else
            change.value = PrefValue(change.text);
        return true;
    }
    // A stored float given "5" stays a float, while a stored int given "5.5" fails. A stored
    // string accepts any text, so the message below only has to tell int from float.
    change.value = ParseLike(stored->second, change.text);
    if (change.value) return true;
    error = "prefs." + change.key + " holds " + (std::holds_alternative<int>(stored->second) ? "an int" : "a float") +
            ", which '" + change.text + "' is not (prefs.string." + change.key + "=... changes its type)";
    return false;
}

// Changes values in memory through the setters; the writing is left to Flush. Each preference
// change must have been through ResolvePrefType first, because its `value` is dereferenced without
// a test.
void Apply(const Change& change) {
    if (const auto* account = std::get_if<AccountChange>(&change)) {
        account->field->set(account->value);
    } else if (const auto* stage = std::get_if<StageChange>(&change)) {
        // One upgrade entry, read the way the record reads its file: that kind's level is
        // replaced and every other entry, with its place, is kept.
        const std::shared_ptr<SaveData_Stage> record = SaveDataManager::GetData<SaveData_Stage>();
        if (!record) return;
        // Builds a small record with one entry in the upgrade array, holding the type as its
        // number and the new level, and feeds it to OnLoad as if it had come from a file.
        Json element = Json::object();
        element[SaveData_Stage::KEY_TYPE] = static_cast<std::int32_t>(stage->type);
        element[SaveData_Stage::KEY_INDEX] = stage->level;
        Json entry = Json::object();
        entry[SaveData_Stage::KEY_UPGRADE_DICT] = Json::array({std::move(element)});
        record->OnLoad(&entry);
        record->ReserveSave(1);
    } else if (const auto* user = std::get_if<UserChange>(&change)) {
        // The visit yields the setter as a function pointer, and `Argument` is the function type
        // behind it. std::get throws if the value holds another alternative, so this relies on
        // ParseAssignment having chosen the value by the same setter type.
        std::visit(
            [&](auto set) {
                using Argument = std::remove_cvref_t<decltype(*set)>;
                if constexpr (std::is_same_v<Argument, void(std::int32_t)>)
                    set(std::get<std::int32_t>(user->value));
                else if constexpr (std::is_same_v<Argument, void(bool)>)
                    set(std::get<bool>(user->value));
                else
                    set(std::get<std::string>(user->value));
            },
            user->field->set);
    } else if (const auto* pref = std::get_if<PrefChange>(&change)) {
        if (const int* i = std::get_if<int>(&*pref->value))
            Engine::PlayerPrefs::SetInt(pref->key, *i);
        else if (const float* f = std::get_if<float>(&*pref->value))
            Engine::PlayerPrefs::SetFloat(pref->key, *f);
        else
            Engine::PlayerPrefs::SetString(pref->key, std::get<std::string>(*pref->value));
    }
}

bool StoredFileExists(std::string_view fileName) {
    // A name without a path counts as not there, and so does a directory. The error_code overload
    // keeps a file system error from throwing.
    const std::optional<std::filesystem::path> path = FileSaveUtil::PathOf(fileName);
    std::error_code ec;
    return path && std::filesystem::is_regular_file(*path, ec);
}

// The decoded text of a stored file; "" when there is none or it does not decode (logged).
std::string StoredText(std::string_view fileName) {
    return StoredFileExists(fileName) ? FileSaveUtil::Load(fileName) : "";
}

// Decoded text as the output shows it: its JSON, the text itself when that is not JSON, or null.
Json Stored(const std::string& text) {
    if (text.empty()) return nullptr;
    // With exceptions turned off, a parse error gives a discarded value, which is swapped for the
    // raw text. Callers therefore have to test is_object(), since a string or a number can come
    // back as well.
    Json parsed = Json::parse(text, nullptr, false);
    return parsed.is_discarded() ? Json(text) : parsed;
}

// A save record as the game reads it, through the record's own OnLoad. SaveDataBase::Load is left
// out: it sets a file that holds no JSON object aside, and printing writes nothing of its own.
template <class Record, class Values>
Json DescribeSave(Record& record, Values values, std::ostream& err) {
    const std::string fileName = record.Filename();
    Json entry;
    entry["file"] = fileName;
    entry["stored_as"] = FileSaveUtil::EncodeFileName(fileName);
    entry["exists"] = StoredFileExists(fileName);
    const std::string text = StoredText(fileName);
    entry["stored"] = Stored(text);
    // This refers into `entry`. An ordered_json object keeps its members in a vector, so adding
    // "record" can move them; `stored` must not be read after that.
    const Json& stored = entry["stored"];
    if (!text.empty() && !stored.is_object())
        err << "slime saves: \"" << fileName << "\" does not hold a JSON object; the game reads its defaults\n";
    record.OnLoad(stored.is_object() ? &stored : nullptr);
    entry["record"] = values(record);
    return entry;
}

Json DescribeUser(std::ostream& err) {
    Json entry;
    entry["file"] = User::UserData::FILENAME;
    entry["stored_as"] = FileSaveUtil::EncodeFileName(User::UserData::FILENAME);
    entry["exists"] = StoredFileExists(User::UserData::FILENAME);
    User::UserData data;
    const std::string text = StoredText(User::UserData::FILENAME);
    const Json stored = Stored(text);
    // Without a JSON object to read, `data` keeps the values it was constructed with, and these
    // are what gets printed.
    if (stored.is_object()) {
        Quillfern::Core::JsonRecordReader reader(stored);
        data.Serialize(reader);
        if (!reader.problems().empty())
            err << "slime saves: members of \"UserData\" that cannot be read keep their defaults: "
                << reader.DescribeProblems() << "\n";
    } else if (!text.empty()) {
        err << "slime saves: \"UserData\" does not hold a JSON object; the game starts a fresh record\n";
    }
    // The same Serialize that filled `data` from the reader now sends its fields to the writer, so
    // reading and printing cover the same members.
    Json record = Json::object();
    Quillfern::Core::JsonRecordWriter writer(record);
    data.Serialize(writer);
    entry["record"] = std::move(record);
    // The big balance has a file of its own, outside the user record. It is printed as a string,
    // so no digits are lost, and as "0" when the file is absent or empty.
    const std::string bigCoin = StoredText(User::FILENAME_BIGCOIN);
    entry[kBigCoin] = bigCoin.empty() ? "0" : bigCoin;
    return entry;
}

Json DescribePrefs(const Engine::PreferenceStore& store) {
    Json entries = Json::object();
    for (const auto& [key, value] : store.entries()) {
        Json item;
        item["type"] = TypeName(value);
        // JSON has no infinity or NaN, and the library would print them as null, so such a float
        // is shown as text. Its "type" still says float.
        if (const int* i = std::get_if<int>(&value))
            item["value"] = *i;
        else if (const float* f = std::get_if<float>(&value))
            item["value"] = std::isfinite(*f) ? Json(ShortestDouble(*f)) : Json(std::to_string(*f));
        else
            item["value"] = std::get<std::string>(value);
        entries[key] = std::move(item);
    }
    Json entry;
    entry["file"] = store.file().filename().string();
    entry["entries"] = std::move(entries);
    return entry;
}

Json Describe(const Engine::Runtime& runtime, const Engine::PreferenceStore& store, std::ostream& err) {
    Json root;
    root["data_dir"] = runtime.dataDir().string();
    // New objects are used instead of the ones registered with SaveDataManager, so the output
    // shows what the files hold and not what Apply left in memory.
    SaveData_Account account;
    SaveData_Stage stage;
    root["saves"]["account"] = DescribeSave(
        account,
        [](const SaveData_Account& record) {
            return Json{{SaveData_Account::KEY_COIN, record.Coin()},
                        {SaveData_Account::KEY_GEM, record.Gem()},
                        {SaveData_Account::KEY_STAGE, record.Stage()}};
        },
        err);
    root["saves"]["stage"] = DescribeSave(
        stage,
        [](const SaveData_Stage& record) {
            Json levels = Json::object();
            for (const UpgradeType type : kUpgradeTypes)
                levels[std::string(ToString(type))] = record.GetUpgradeIndex(type);
            return levels;
        },
        err);
    root["user"] = DescribeUser(err);
    root["prefs"] = DescribePrefs(store);
    return root;
}

// Writes every reserved save now; false when a write did not happen.
bool Flush(Engine::Runtime& runtime, bool userChanged) {
    bool saved = false;
    // The callback is what tells that the save is done, and it comes while the runtime ticks. The
    // loop ends as soon as `saved` turns true, or gives up after kMaxFlushFrames, in which case
    // Flush returns false.
    SaveDataManager::ReserveSaveAll([&saved] { saved = true; });
    for (int frame = 0; frame < kMaxFlushFrames && !saved; ++frame) runtime.Tick(kFrameSeconds);
    // The flag is the one that made Run call User::Init, so the user record is saved only if it
    // was initialised.
    if (userChanged) User::Save();
    // Kept in a variable so that the preferences are saved even when the records were not; a
    // direct `saved && Save()` would skip the call.
    const bool prefsSaved = runtime.Prefs().Save();
    return saved && prefsSaved;
}

}  // namespace

std::string SavesTool::Usage() {
    std::string userFields;
    for (const UserField& field : kUserFields) {
        // Left out of the generated list because the help text gives it a sentence of its own.
        if (std::string_view(field.name) == kBigCoin) continue;
        userFields += userFields.empty() ? "" : ", ";
        userFields += field.name;
    }
    return "usage: slime saves --data-dir DIR [--set KEY=VALUE]...\n"
           "\n"
           "Prints the save records, the user record and the preferences of the data folder DIR as JSON.\n"
           "Each --set first changes one value through the game's own writers; the folder is then printed\n"
           "as it is on disk. A bad key or value exits with code 2 and changes nothing.\n"
           "\n"
           "  account.coin, account.gem     whole numbers\n"
           "  account.stage                 the stage number, 1 or more\n"
           "  stage.StartLevel, stage.Time, stage.Exp\n"
           "                                upgrade levels bought for the current stage, 0 or more\n"
           "  user.FIELD                    a field of the user record: " +
           userFields +
           "\n"
           "                                (flags take true, false, 1 or 0); user.big_coin is the big-number\n"
           "                                balance, a whole number of any length\n"
           "  prefs.KEY                     a preference; a stored key keeps its type, a new one is an int,\n"
           "                                a float or a string, whichever VALUE reads as first\n"
           "  prefs.int.KEY, prefs.float.KEY, prefs.string.KEY\n"
           "                                a preference of that type, replacing the type it had\n";
}

// Works in stages: parse all words, start a runtime on the folder, settle and apply the changes,
// flush, print. Words are handled in order, so an error before --help wins over it, and the last
// --data-dir counts.
int SavesTool::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::optional<std::string> dataDir;
    std::vector<Change> changes;
    const auto usageError = [&](const std::string& message) {
        err << "slime saves: " << message << "\n";
        return 2;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            out << Usage();
            return 0;
        }
        if (arg != "--data-dir" && arg != "--set") return usageError("unknown option '" + arg + "'");
        if (i + 1 >= args.size()) return usageError(arg + " needs a value");
        const std::string& value = args[++i];
        if (arg == "--data-dir") {
            dataDir = value;
            continue;
        }
        std::string error;
        std::optional<Change> change = ParseAssignment(value, error);
        if (!change) return usageError(error);
        changes.push_back(std::move(*change));
    }
    if (!dataDir || dataDir->empty()) return usageError("--data-dir DIR names the data folder");
    std::error_code ec;
    // Only a run that just prints insists on an existing folder; with changes to make, a missing
    // one is not an error at this point.
    if (changes.empty() && !std::filesystem::is_directory(*dataDir, ec)) {
        err << "slime saves: no data folder at " << *dataDir << "\n";
        return 1;
    }

    Engine::Runtime::Options options;
    options.contentDir = SLIME_CONTENT_DIR;
    options.dataDir = *dataDir;
    // With the console log off, messages reach the user only through the listener below, on `err`,
    // and `out` is left to the JSON. With the log file off, a run adds no log to the data folder.
    options.consoleLog = false;
    options.logFile = false;
    options.typeRegistrars.push_back(Quillfern::RegisterTypes);
    options.typeRegistrars.push_back(Slime::RegisterTypes);
    Engine::Runtime runtime(options);
    int errorsLogged = 0;
    runtime.Log().logMessageReceived.Add([&](const std::string& message, const std::string&, Engine::LogType type) {
        // Plain messages are dropped and warnings are shown but not counted. Everything else adds
        // to `errorsLogged`, which later decides whether the flush succeeded.
        if (type == Engine::LogType::Log) return;
        if (type != Engine::LogType::Warning) ++errorsLogged;
        err << "slime saves: " << message << "\n";
    });

    if (!changes.empty()) {
        bool userChanged = false;
        // This loop must finish before anything is applied: a value that does not fit its stored
        // type returns code 2 here, with no setter called yet. Each type is settled against the
        // store alone, so an earlier --set of the same key has no influence.
        for (Change& change : changes) {
            if (auto* pref = std::get_if<PrefChange>(&change)) {
                std::string error;
                if (!ResolvePrefType(*pref, runtime.Prefs(), error)) return usageError(error);
            }
            userChanged = userChanged || std::holds_alternative<UserChange>(change);
        }

        // Registering and loading come before Apply, whose stage branch asks SaveDataManager for
        // the record. Loading first also means that a change lands on top of the stored values,
        // and the rest of the record is written back with them.
        SaveDataManager::TryRegistData(std::make_shared<SaveData_Account>());
        SaveDataManager::TryRegistData(std::make_shared<SaveData_Stage>());
        SaveDataManager::LoadAll();
        Facade_Account::TryInit();
        Facade_Stage::TryInit();
        if (userChanged) User::Init();
        for (const Change& change : changes) Apply(change);

        // Taken after loading and applying, so only errors logged during Flush count. This catches
        // a failed write that is logged but does not show in Flush's result, such as one in
        // User::Save, whose outcome is not returned.
        const int errorsBefore = errorsLogged;
        if (!Flush(runtime, userChanged) || errorsLogged > errorsBefore) {
            err << "slime saves: the changes could not all be written to " << runtime.dataDir().string() << "\n";
            return 1;
        }
    }

    // Stored text can hold bytes that are not valid UTF-8, on which dump throws by default; the
    // replace handler prints a substitute character instead.
    out << Describe(runtime, runtime.Prefs(), err).dump(2, ' ', false, Json::error_handler_t::replace) << "\n";
    return 0;
}

}  // namespace App
