/*
 * Checks how a config key is turned into an optional string, and that the lookup reads the live
 * rows in DataBase. Each test parses a small JSON table, then asks the helper by key and compares
 * the answer with what the rows hold.
 */
#include "studio/statics/RemoteConfigHelper.h"

#include <gtest/gtest.h>

#include "studio/statics/DataBase.h"
#include "studio/statics/RemoteConfig.h"
#include "tests/support/RuntimeFixture.h"

namespace Quillfern::Statics {
namespace {

class RemoteConfigHelperTest : public RuntimeFixture {
protected:
    void SetUp() override { rt(); }
};

TEST_F(RemoteConfigHelperTest, AMissingRowIsNoneAndAnEmptyValueIsAValue) {
    EXPECT_EQ(RemoteConfigHelper::ConvertToRemoteConfigValue(RemoteConfig::IS_ON), std::nullopt);

    // Row 3 has no value cell yet still counts as present, so it reads as "". IS_ON has no row at
    // all and stays nullopt.
    DataBase::Parse<RemoteConfig>(R"([{"id": "int", "key": "string", "value": "string"},
                                      {"id": 1, "key": "IS_INTERVAL", "value": "30"},
                                      {"id": 2, "key": "IS_EG_INTER", "value": ""},
                                      {"id": 3, "key": "IS_LOBBY_WAIT"}])");
    EXPECT_EQ(RemoteConfigHelper::ConvertToRemoteConfigValue(RemoteConfig::IS_INTERVAL), "30");
    EXPECT_EQ(RemoteConfigHelper::ConvertToRemoteConfigValue(RemoteConfig::IS_EG_INTER), "");
    EXPECT_EQ(RemoteConfigHelper::ConvertToRemoteConfigValue(RemoteConfig::IS_LOBBY_WAIT), "");
    EXPECT_EQ(RemoteConfigHelper::ConvertToRemoteConfigValue(RemoteConfig::IS_ON), std::nullopt);
    EXPECT_EQ(RemoteConfigHelper::ConvertToRemoteConfigValue("is_interval"), std::nullopt) << "keys are exact";
}

TEST_F(RemoteConfigHelperTest, ValuesReplacedAfterLoadingAreWhatCallersRead) {
    DataBase::Parse<RemoteConfig>(R"([{"id": "int", "key": "string"}, {"id": 1, "key": "IS_ON", "value": "1"}])");
    // Get hands out a pointer to the stored row, so this write is seen both through the helper and
    // by looking up id 1.
    DataBase::Get<RemoteConfig>(RemoteConfig::IS_ON)->value = "0";
    EXPECT_EQ(RemoteConfigHelper::ConvertToRemoteConfigValue(RemoteConfig::IS_ON), "0");
    EXPECT_EQ(DataBase::Get<RemoteConfig>(1)->value, "0");
}

}  // namespace
}  // namespace Quillfern::Statics
