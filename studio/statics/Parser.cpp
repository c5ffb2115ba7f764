/*
 * Makes the table parser, directly or on an exact match of its type name, and picks the
 * DataBase::Parse instantiation for each document by table name.
 */
#include "studio/statics/Parser.h"

#include "studio/statics/AbilityData.h"
#include "studio/statics/DataBase.h"
#include "studio/statics/RemoteConfig.h"
#include "studio/statics/StageData.h"

namespace Quillfern::Statics {

std::unique_ptr<IParser> Parser::Create() { return std::make_unique<Parser>(); }

std::unique_ptr<IParser> Parser::CreateByTypeName(std::string_view typeName) {
    return typeName == TYPE_NAME ? Create() : nullptr;
}

void Parser::ParseStatic(std::string_view key, std::string_view jsonString) {
    // Comparison is case-sensitive: "stageData" would match no branch and be dropped without a
    // report.
    if (key == "AbilityData") {
        DataBase::Parse<AbilityData>(jsonString);
    } else if (key == "RemoteConfig") {
        DataBase::Parse<RemoteConfig>(jsonString);
    } else if (key == "StageData") {
        DataBase::Parse<StageData>(jsonString);
    }
}

}  // namespace Quillfern::Statics
