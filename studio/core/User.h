// User: the studio layer's own record of the player (ad and analytics bookkeeping: the stage the
// interstitial rules test, impression counters, the time the last full-screen ad closed), apart
// from the game's save records. A static class over one UserData, whose state belongs to the
// engine instance (the service registry), stored with FileSaveUtil in two files: "UserData",
// the JSON document of UserData, and "UserData_BigCoin", the decimal text of a big-number coin
// balance.
//
// Init loads the record (a missing or unusable file gives a fresh record, written at once). A
// getter initialises on first use; a setter needs an initialised record (logged otherwise) and
// marks it dirty; Save writes only a dirty record.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace Quillfern::Core {

class User {
public:
    static constexpr int SKIN_ID_MAX = 100;
    static constexpr int BANNER_ID_MAX = 10;
    static constexpr const char* FILENAME_BIGCOIN = "UserData_BigCoin";
    static constexpr bool USE_ENCODE_BIGCOIN = true;

    using DateTime = std::chrono::system_clock::time_point;

    // The stored document: every field under its own name, in this order.
    class UserData {
    public:
        static constexpr const char* FILENAME = "UserData";

        // The defaults; createTime is now.
        UserData();

        // The stored record. An empty, missing or unreadable file gives a fresh record that is
        // written at once (an unreadable one is kept aside first, see FileSaveUtil); members
        // missing from the text keep their defaults, and so do members that cannot be read
        // (logged once). Arrays shorter than their size are filled up with zeros.
        static UserData LoadFromLocal();
        // Stamps updateTime and writes the record; false (logged) when nothing was written.
        bool SaveToLocal();
        // The three banner arrays, BANNER_ID_MAX + 1 zeros each.
        void InitCPBannerInfo();

        template <class A>
        void Serialize(A& a) {
            a.Field("score", score);
            a.Field("last_ranking", last_ranking);
            a.Field("fb_id", fb_id);
            a.Field("color", color);
            a.Field("skin", skin);
            a.Field("item", item);
            a.Field("coin", coin);
            a.Field("key", key);
            a.Field("stage", stage);
            a.Field("adimpressionCount", adimpressionCount);
            a.Field("rvimpressionCount", rvimpressionCount);
            a.Field("isimpressionCount", isimpressionCount);
            a.Field("nick_name", nick_name);
            a.Field("country", country);
            a.Field("createTime", createTime);
            a.Field("updateTime", updateTime);
            a.Field("banner_total_cnt", banner_total_cnt);
            a.Field("banner_daily_cnt", banner_daily_cnt);
            a.Field("banner_daily_time", banner_daily_time);
            a.Field("skin_piece_cnt", skin_piece_cnt);
            a.Field("skin_unlock", skin_unlock);
            a.Field("skin_find", skin_find);
            a.Field("is_country_unlocked", is_country_unlocked);
            a.Field("is_reward_shown", is_reward_shown);
            a.Field("roundCoin", roundCoin);
            a.Field("isOnOpenAppAds", isOnOpenAppAds);
        }

        std::int32_t score = 0;
        std::int32_t last_ranking = 0;
        std::string fb_id;
        std::int32_t color = -1;
        std::int32_t skin = -1;
        std::int32_t item = -1;
        std::int32_t coin = 0;
        std::int32_t key = 0;
        std::int32_t stage = 1;
        std::int32_t adimpressionCount = 0;
        std::int32_t rvimpressionCount = 0;
        std::int32_t isimpressionCount = 0;
        std::string nick_name;
        std::string country = "US";
        std::string createTime;
        std::string updateTime;
        std::vector<std::int32_t> banner_total_cnt;
        std::vector<std::int32_t> banner_daily_cnt;
        // The local day (yyyymmdd) banner_daily_cnt counts.
        std::vector<std::int32_t> banner_daily_time;
        std::vector<std::int32_t> skin_piece_cnt;
        std::vector<bool> skin_unlock;
        std::vector<bool> skin_find;
        bool is_country_unlocked = false;
        bool is_reward_shown = false;
        std::int32_t roundCoin = 0;
        bool isOnOpenAppAds = false;
    };

    // Only the service registry makes one; everything else goes through the static calls.
    User();

    static void Init();
    static bool IsInitialize();
    // Writes the record and the big-number balance when something changed since the last write.
    static void Save();

    static std::int32_t Stage();
    static void SetStage(std::int32_t value);
    static std::int32_t AdImpressionCount();
    static void SetAdImpressionCount(std::int32_t value);
    static std::int32_t IsImpressionCount();
    static void SetIsImpressionCount(std::int32_t value);
    static std::int32_t RvImpressionCount();
    static void SetRvImpressionCount(std::int32_t value);
    static bool IsRewardShown();
    static void SetIsRewardShown(bool value);

    // Setting the coins announces them on OnChangedCoinEvent.
    static std::int32_t Coin();
    static void SetCoin(std::int32_t value);
    static std::int32_t RoundCoin();
    static void SetRoundCoin(std::int32_t value);
    // Run-only: never stored.
    static std::int32_t LastLoseCoin();
    static void SetLastLoseCoin(std::int32_t value);
    // Decimal text of any length ("-" and digits, no leading zeros). Setting announces the new
    // balance on OnChangeBigCoinEvent; text that is not an integer is refused (logged).
    static std::string BigCoin();
    static void SetBigCoin(std::string_view decimal);
    static std::int32_t Key();
    static void SetKey(std::int32_t value);
    static std::string NickName();
    static void SetNickName(std::string value);
    static std::string Country();
    static void SetCountry(std::string value);
    static std::int32_t Skin();
    static void SetSkin(std::int32_t value);
    static std::int32_t Item();
    static void SetItem(std::int32_t value);
    static bool IsCountryUnlocked();
    static void SetIsCountryUnlocked(bool value);
    static std::int32_t Color();
    static void SetColor(std::int32_t value);
    static std::int32_t Score();
    static void SetScore(std::int32_t value);
    static std::int32_t LastRanking();
    static void SetLastRanking(std::int32_t value);
    static std::string FIREBASE_UID();
    static void SetFIREBASE_UID(std::string value);
    static bool IsOnOpenAppAds();
    static void SetIsOnOpenAppAds(bool value);

    // Skin ids run from 0 to SKIN_ID_MAX, banner ids from 0 to BANNER_ID_MAX; another id reads
    // as 0 / false and changes nothing (logged).
    static std::int32_t GetSkinCnt(int id);
    static bool IsSkinFound(int id);
    static bool IsSkinUnlocked(int id);
    static void IncreaseSkinCnt(int id, std::int32_t count = 1);
    static void SetSkinFound(int id, bool found = true);
    static void SetSkinUnlocked(int id, bool unlocked = true);
    static void SetSkinUnlockedAll();
    // Today's count (local day); 0 when the banner has not been counted today.
    static std::int32_t GetDailyBannerCount(int id);
    static std::int32_t GetBannerCount(int id);
    // One more for the total and for today.
    static void IncreaseBannerCount(int id);

    // When the last full-screen ad closed; initially the time the record was first used.
    static DateTime LastAdTime();
    static void SetLastAdTime(DateTime value);

    static Engine::Event<std::int32_t>& OnChangedCoinEvent();
    static Engine::Event<const std::string&>& OnChangeBigCoinEvent();

    // "M/d/yyyy h:mm:ss AM" in local time, the "en-US" culture's general date-time form of the
    // record's time stamps.
    static std::string FormatDateTime(DateTime value);

private:
    static User& State();
    // The record for a getter (initialised on first use) or a setter (none, logged, before Init).
    static UserData& ForRead();
    static UserData* ForWrite(const char* property);
    template <class F>
    static F Get(F UserData::*member);
    template <class F>
    static void Set(const char* property, F UserData::*member, F value);
    static std::optional<std::string> ParseBigInteger(std::string_view text);
    static bool ValidSkin(int id, const char* method);
    static bool ValidBanner(int id, const char* method);

    std::optional<UserData> _data;
    bool _dirty = false;
    std::int32_t _lastLoseCoin = 0;
    std::string _bigCoin = "0";
    Engine::Event<std::int32_t> _onChangedCoinEvent;
    Engine::Event<const std::string&> _onChangeBigCoinEvent;
    DateTime _lastAdTime;
};

}  // namespace Quillfern::Core
