/*
 * Holds the player's record in memory behind static accessors and stores it in two files, a JSON
 * record and a whole number of free length kept as decimal text. The shared State carries the
 * record, that number, a dirty flag and the change events. Getters of record fields go through
 * ForRead, which loads on first use; their setters go through ForWrite, which refuses until the
 * record is loaded. Setters change memory and mark it dirty, and Save writes it out; LoadFromLocal
 * also writes a fresh record when it finds no usable one.
 */
#include "studio/core/User.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "studio/core/FileSaveUtil.h"
#include "studio/core/JsonRecordReader.h"
#include "studio/core/JsonRecordWriter.h"
#include "studio/core/JsonTextWriter.h"

namespace Quillfern::Core {

namespace {

// Ids run from 0 up to and including the maximum, so the arrays need one slot more.
constexpr size_t kBannerCount = User::BANNER_ID_MAX + 1;
constexpr size_t kSkinCount = User::SKIN_ID_MAX + 1;

std::tm LocalTime(User::DateTime value) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(value);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

std::int32_t Today() {
    const std::tm local = LocalTime(std::chrono::system_clock::now());
    // tm_year counts from 1900 and tm_mon from 0. Year, month and day take separate decimal
    // places, so a single integer comparison tells whether two values fall on the same local day.
    return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

template <class V>
void FillUpTo(V& values, size_t size) {
    // Grows but does not cut: a longer array from a file keeps its extra elements, and added slots
    // are 0 or false.
    if (values.size() < size) values.resize(size);
}

}  // namespace

// ---- UserData -------------------------------------------------------------------------------

User::UserData::UserData()
    : createTime(FormatDateTime(std::chrono::system_clock::now())),
      banner_total_cnt(kBannerCount),
      banner_daily_cnt(kBannerCount),
      banner_daily_time(kBannerCount),
      skin_piece_cnt(kSkinCount),
      skin_unlock(kSkinCount),
      skin_find(kSkinCount) {}

// Hands back a usable record in each case: the stored one, the stored one with defaults for
// unreadable members, or a new one. The arrays are brought up to size last, so that ids accepted
// by ValidSkin and ValidBanner can index them.
User::UserData User::UserData::LoadFromLocal() {
    const std::string text = FileSaveUtil::Load(FILENAME);
    std::optional<UserData> loaded;
    if (!text.empty()) {
        // With exceptions switched off, bad JSON comes back as a discarded value to test instead
        // of a throw.
        const nlohmann::ordered_json node = nlohmann::ordered_json::parse(text, nullptr, false);
        if (!node.is_discarded() && node.is_object()) {
            JsonRecordReader reader(node);
            // emplace builds a record of defaults first, and Serialize then overwrites the members
            // that read.
            loaded.emplace().Serialize(reader);
            if (!reader.problems().empty())
                Engine::Debug::LogError("[Quillfern.Core.User.UserData.LoadFromLocal] members that cannot be read keep "
                                        "their defaults: " + reader.DescribeProblems());
        } else {
            // The text decoded but is no JSON object, a case Load cannot notice. The copy has to
            // be taken before SaveToLocal below overwrites the file.
            const auto copy = FileSaveUtil::KeepCorruptCopy(FILENAME);
            Engine::Debug::LogError(
                "[Quillfern.Core.User.UserData.LoadFromLocal] \"UserData\" does not hold a JSON object; a fresh record "
                "replaces it" + (copy ? " (the file is kept in \"" + copy->string() + "\")" : std::string()));
        }
    }
    // Also reached when Load returned "" for a missing or undecodable file. The new record is used
    // even if writing it fails.
    if (!loaded) {
        loaded.emplace();
        loaded->SaveToLocal();
    }
    // An empty total array resets the daily counts and days with it, so the three banner arrays
    // start over together.
    if (loaded->banner_total_cnt.empty()) loaded->InitCPBannerInfo();
    FillUpTo(loaded->banner_total_cnt, kBannerCount);
    FillUpTo(loaded->banner_daily_cnt, kBannerCount);
    FillUpTo(loaded->banner_daily_time, kBannerCount);
    FillUpTo(loaded->skin_piece_cnt, kSkinCount);
    FillUpTo(loaded->skin_unlock, kSkinCount);
    FillUpTo(loaded->skin_find, kSkinCount);
    return std::move(*loaded);
}

bool User::UserData::SaveToLocal() {
    // Stamped first, because Serialize reads the fields as they stand at that moment.
    updateTime = FormatDateTime(std::chrono::system_clock::now());
    nlohmann::ordered_json node = nlohmann::ordered_json::object();
    JsonRecordWriter writer(node);
    Serialize(writer);
    return FileSaveUtil::Save(FILENAME, JsonTextWriter::Write(node));
}

void User::UserData::InitCPBannerInfo() {
    banner_total_cnt.assign(kBannerCount, 0);
    banner_daily_cnt.assign(kBannerCount, 0);
    banner_daily_time.assign(kBannerCount, 0);
}

// ---- User -----------------------------------------------------------------------------------

User::User() : _lastAdTime(std::chrono::system_clock::now()) {}

User& User::State() { return Engine::Runtime::Current().Services().Get<User>(); }

void User::Init() {
    User& state = State();
    // A record already in memory is kept, along with its unsaved changes.
    if (!state._data) state._data = UserData::LoadFromLocal();
    const std::string text = FileSaveUtil::Load(FILENAME_BIGCOIN, USE_ENCODE_BIGCOIN, USE_ENCODE_BIGCOIN);
    // A missing file gives "", which does not parse and becomes "0"; the check on the text keeps
    // that ordinary case out of the log.
    const std::optional<std::string> bigCoin = ParseBigInteger(text);
    if (!bigCoin && !text.empty())
        Engine::Debug::LogError("[Quillfern.Core.User.Init] \"UserData_BigCoin\" does not hold an integer, read as 0: " +
                                JsonRecordReader::Describe(nlohmann::ordered_json(text)));
    state._bigCoin = bigCoin.value_or("0");
}

bool User::IsInitialize() { return State()._data.has_value(); }

void User::Save() {
    User& state = State();
    if (!state._dirty) return;
    if (!state._data) {
        Engine::Debug::LogError("[Quillfern.Core.User.Save] UserData가 없어 저장하지 않습니다. Init()을 먼저 호출해야 합니다.");
        // The flag can be set without a record when SetBigCoin ran before Init. Clearing it keeps
        // later Saves from repeating the error until something changes again.
        state._dirty = false;
        return;
    }
    // A write that failed leaves the record dirty, so that the next Save tries again.
    const bool saved = state._data->SaveToLocal() &&
                       FileSaveUtil::Save(FILENAME_BIGCOIN, state._bigCoin, USE_ENCODE_BIGCOIN, USE_ENCODE_BIGCOIN);
    // The number's file is tried after the record was written. A failure of either keeps the flag,
    // and the next Save writes both again.
    state._dirty = !saved;
}

// The dereference holds because Init leaves a record in place whatever the file contained. The
// reference points into the shared state, not to a copy.
User::UserData& User::ForRead() {
    User& state = State();
    if (!state._data) Init();
    return *state._data;
}

// Unlike ForRead this does not load: before Init it logs `property` and returns null, which
// callers must test. It marks the record dirty even when the caller then stores an equal value.
User::UserData* User::ForWrite(const char* property) {
    User& state = State();
    if (!state._data) {
        Engine::Debug::LogError("[Quillfern.Core.User." + std::string(property) +
                                "] UserData가 초기화되지 않았습니다. Init()을 먼저 호출해야 합니다.");
        return nullptr;
    }
    state._dirty = true;
    return &*state._data;
}

template <class F>
F User::Get(F UserData::*member) {
    // Returns a copy, so a caller holding a string does not see later changes.
    return ForRead().*member;
}

template <class F>
void User::Set(const char* property, F UserData::*member, F value) {
    if (UserData* data = ForWrite(property)) data->*member = std::move(value);
}

std::int32_t User::Stage() { return Get(&UserData::stage); }
void User::SetStage(std::int32_t value) { Set("Stage", &UserData::stage, value); }
std::int32_t User::AdImpressionCount() { return Get(&UserData::adimpressionCount); }
void User::SetAdImpressionCount(std::int32_t value) { Set("AdImpressionCount", &UserData::adimpressionCount, value); }
std::int32_t User::IsImpressionCount() { return Get(&UserData::isimpressionCount); }
void User::SetIsImpressionCount(std::int32_t value) { Set("IsImpressionCount", &UserData::isimpressionCount, value); }
std::int32_t User::RvImpressionCount() { return Get(&UserData::rvimpressionCount); }
void User::SetRvImpressionCount(std::int32_t value) { Set("RvImpressionCount", &UserData::rvimpressionCount, value); }
bool User::IsRewardShown() { return Get(&UserData::is_reward_shown); }
void User::SetIsRewardShown(bool value) { Set("IsRewardShown", &UserData::is_reward_shown, value); }

std::int32_t User::Coin() { return Get(&UserData::coin); }
void User::SetCoin(std::int32_t value) {
    // Written out instead of using Set, so that the event fires only when the write was accepted.
    // The field is assigned first, so a listener that calls Coin() reads the new value.
    if (UserData* data = ForWrite("Coin")) {
        data->coin = value;
        State()._onChangedCoinEvent.Invoke(value);
    }
}
std::int32_t User::RoundCoin() { return Get(&UserData::roundCoin); }
void User::SetRoundCoin(std::int32_t value) { Set("RoundCoin", &UserData::roundCoin, value); }
std::int32_t User::LastLoseCoin() { return State()._lastLoseCoin; }
// Kept outside UserData and without the dirty flag, so it works before Init and Save does not
// store it.
void User::SetLastLoseCoin(std::int32_t value) { State()._lastLoseCoin = value; }

// Reads the state directly and, unlike the record getters, does not trigger Init, so the stored
// number is there only once Init has run.
std::string User::BigCoin() { return State()._bigCoin; }
// Stores the normal form from ParseBigInteger, so " +007" is kept as "7". Text that is not an
// integer leaves the value, the dirty flag and the listeners alone.
void User::SetBigCoin(std::string_view decimal) {
    const std::optional<std::string> value = ParseBigInteger(decimal);
    if (!value) {
        Engine::Debug::LogError("[Quillfern.Core.User.BigCoin] not an integer: " +
                                JsonRecordReader::Describe(nlohmann::ordered_json(std::string(decimal))));
        return;
    }
    User& state = State();
    state._bigCoin = *value;
    state._dirty = true;
    state._onChangeBigCoinEvent.Invoke(state._bigCoin);
}

std::int32_t User::Key() { return Get(&UserData::key); }
void User::SetKey(std::int32_t value) { Set("Key", &UserData::key, value); }
std::string User::NickName() { return Get(&UserData::nick_name); }
void User::SetNickName(std::string value) { Set("NickName", &UserData::nick_name, std::move(value)); }
std::string User::Country() { return Get(&UserData::country); }
void User::SetCountry(std::string value) { Set("Country", &UserData::country, std::move(value)); }
std::int32_t User::Skin() { return Get(&UserData::skin); }
void User::SetSkin(std::int32_t value) { Set("Skin", &UserData::skin, value); }
std::int32_t User::Item() { return Get(&UserData::item); }
void User::SetItem(std::int32_t value) { Set("Item", &UserData::item, value); }
bool User::IsCountryUnlocked() { return Get(&UserData::is_country_unlocked); }
void User::SetIsCountryUnlocked(bool value) { Set("IsCountryUnlocked", &UserData::is_country_unlocked, value); }
std::int32_t User::Color() { return Get(&UserData::color); }
void User::SetColor(std::int32_t value) { Set("Color", &UserData::color, value); }
std::int32_t User::Score() { return Get(&UserData::score); }
void User::SetScore(std::int32_t value) { Set("Score", &UserData::score, value); }
std::int32_t User::LastRanking() { return Get(&UserData::last_ranking); }
void User::SetLastRanking(std::int32_t value) { Set("LastRanking", &UserData::last_ranking, value); }
std::string User::FIREBASE_UID() { return Get(&UserData::fb_id); }
void User::SetFIREBASE_UID(std::string value) { Set("FIREBASE_UID", &UserData::fb_id, std::move(value)); }
bool User::IsOnOpenAppAds() { return Get(&UserData::isOnOpenAppAds); }
void User::SetIsOnOpenAppAds(bool value) { Set("IsOnOpenAppAds", &UserData::isOnOpenAppAds, value); }

// Guards the unchecked vector indexing in the skin methods; `method` serves the log line.
bool User::ValidSkin(int id, const char* method) {
    if (id >= 0 && id <= SKIN_ID_MAX) return true;
    Engine::Debug::LogError("[Quillfern.Core.User." + std::string(method) + "] skin id out of range: " + std::to_string(id));
    return false;
}

bool User::ValidBanner(int id, const char* method) {
    if (id >= 0 && id <= BANNER_ID_MAX) return true;
    Engine::Debug::LogError("[Quillfern.Core.User." + std::string(method) + "] banner id out of range: " + std::to_string(id));
    return false;
}

std::int32_t User::GetSkinCnt(int id) { return ValidSkin(id, "GetSkinCnt") ? ForRead().skin_piece_cnt[id] : 0; }
bool User::IsSkinFound(int id) { return ValidSkin(id, "IsSkinFound") && ForRead().skin_find[id]; }
// The && stops at a bad id before the array is touched, so such an id reads as false.
bool User::IsSkinUnlocked(int id) { return ValidSkin(id, "IsSkinUnlocked") && ForRead().skin_unlock[id]; }

void User::IncreaseSkinCnt(int id, std::int32_t count) {
    // Checked before ForWrite, so a bad id does not mark the record dirty.
    if (!ValidSkin(id, "IncreaseSkinCnt")) return;
    if (UserData* data = ForWrite("IncreaseSkinCnt")) data->skin_piece_cnt[id] += count;
}

void User::SetSkinFound(int id, bool found) {
    if (!ValidSkin(id, "SetSkinFound")) return;
    if (UserData* data = ForWrite("SetSkinFound")) data->skin_find[id] = found;
}

void User::SetSkinUnlocked(int id, bool unlocked) {
    if (!ValidSkin(id, "SetSkinUnlocked")) return;
    if (UserData* data = ForWrite("SetSkinUnlocked")) data->skin_unlock[id] = unlocked;
}

void User::SetSkinUnlockedAll() {
    // Changes the unlock flags alone; the found flags and piece counts stay as they are.
    if (UserData* data = ForWrite("SetSkinUnlockedAll")) std::fill(data->skin_unlock.begin(), data->skin_unlock.end(), true);
}

std::int32_t User::GetDailyBannerCount(int id) {
    if (!ValidBanner(id, "GetDailyBannerCount")) return 0;
    const UserData& data = ForRead();
    // A count from another day reads as 0 but is not cleared here; IncreaseBannerCount does that.
    // With 3 stored yesterday this gives 0 today, and the next increase makes it 1.
    return data.banner_daily_time[id] == Today() ? data.banner_daily_cnt[id] : 0;
}

std::int32_t User::GetBannerCount(int id) { return ValidBanner(id, "GetBannerCount") ? ForRead().banner_total_cnt[id] : 0; }

void User::IncreaseBannerCount(int id) {
    if (!ValidBanner(id, "IncreaseBannerCount")) return;
    UserData* data = ForWrite("IncreaseBannerCount");
    if (!data) return;
    // Read once, so the comparison and the stored day agree even if midnight passes in between.
    const std::int32_t today = Today();
    if (data->banner_daily_time[id] != today) {
        data->banner_daily_time[id] = today;
        // The reset must come before the increment, or the first impression of a new day would be
        // lost. The total below carries on across days.
        data->banner_daily_cnt[id] = 0;
    }
    ++data->banner_daily_cnt[id];
    ++data->banner_total_cnt[id];
}

User::DateTime User::LastAdTime() { return State()._lastAdTime; }
// Lives in the state alone and is not saved; it starts as the time the state was constructed.
void User::SetLastAdTime(DateTime value) { State()._lastAdTime = value; }

Engine::Event<std::int32_t>& User::OnChangedCoinEvent() { return State()._onChangedCoinEvent; }
Engine::Event<const std::string&>& User::OnChangeBigCoinEvent() { return State()._onChangeBigCoinEvent; }

std::string User::FormatDateTime(DateTime value) {
    const std::tm local = LocalTime(value);
    // Hour 0 becomes 12 AM, 12 stays 12 PM and 13 becomes 1 PM. Minutes and seconds are padded to
    // two digits while the hour is not, so 13, 5 and 9 give "1:05:09 PM".
    const int hour12 = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    char minutesSeconds[8];
    std::snprintf(minutesSeconds, sizeof minutesSeconds, "%02d:%02d", local.tm_min, local.tm_sec);
    return std::to_string(local.tm_mon + 1) + "/" + std::to_string(local.tm_mday) + "/" +
           std::to_string(local.tm_year + 1900) + " " + std::to_string(hour12) + ":" + minutesSeconds +
           (local.tm_hour < 12 ? " AM" : " PM");
}

// Works on the digits as text, so the length is not bound by an integer type, and gives one
// spelling per value.
std::optional<std::string> User::ParseBigInteger(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // The empty check comes after the sign is removed, so a lone "-" is refused too; it also keeps
    // size() - 1 below from wrapping.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // Drops leading zeros but leaves one digit: "007" starts at index 2 and gives "7", while "000"
    // finds no other digit and falls back to its last index, giving "0".
    const size_t first = std::min(text.find_first_not_of('0'), text.size() - 1);
    std::string digits(text.substr(first));
    // Zero takes no sign, so "-0" ends as "0".
    if (negative && digits != "0") digits.insert(digits.begin(), '-');
    return digits;
}

}  // namespace Quillfern::Core
