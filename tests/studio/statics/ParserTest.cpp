/*
 * Checks that ParseStatic picks the row type from the table name by exact match, and that the
 * parser can be created by its full dotted type name. The dispatch test feeds one small table
 * under several names and reads the row counts of three types after each call.
 */
#include "studio/statics/Parser.h"

#include <gtest/gtest.h>

#include <string>

#include "studio/statics/AbilityData.h"
#include "studio/statics/DataBase.h"
#include "studio/statics/RemoteConfig.h"
#include "studio/statics/StageData.h"
#include "tests/support/RuntimeFixture.h"

namespace Quillfern::Statics {
namespace {

class ParserTest : public RuntimeFixture {
protected:
    void SetUp() override { rt(); }

    // The first object gives the column types and the second is data, so one parse adds one row.
    static constexpr const char* kTable = R"([{"id": "int"}, {"id": 1}])";

    static std::string Counts() {
        return std::to_string(DataBase::GetCount<AbilityData>()) + std::to_string(DataBase::GetCount<RemoteConfig>()) +
               std::to_string(DataBase::GetCount<StageData>());
    }
};

TEST_F(ParserTest, DispatchesEachTableNameToItsRowType) {
    struct Case {
        const char* table;
        const char* counts;  // AbilityData, RemoteConfig, StageData after the call
    };
    // Counts accumulate, so order matters: "110" is the AbilityData row from the step before plus
    // the new RemoteConfig row.
    const Case cases[] = {
        {"Unknown", "000"}, {"stagedata", "000"}, {"", "000"},
        {"AbilityData", "100"}, {"RemoteConfig", "110"}, {"StageData", "111"},
    };
    Parser parser;
    for (const Case& c : cases) {
        parser.ParseStatic(c.table, kTable);
        EXPECT_EQ(Counts(), c.counts) << c.table;
    }
    EXPECT_TRUE(errors().empty());
}

TEST_F(ParserTest, IsCreatedByItsTypeNameOnly) {
    EXPECT_NE(Parser::CreateByTypeName("Quillfern.Statics.Parser"), nullptr);
    EXPECT_NE(Parser::Create(), nullptr);
    for (const char* name : {"Parser", "quillfern.statics.parser", "Quillfern::Statics::Parser", ""})
        EXPECT_EQ(Parser::CreateByTypeName(name), nullptr) << name;
}

}  // namespace
}  // namespace Quillfern::Statics
