// Parser: the game's table parser. "AbilityData", "RemoteConfig" and "StageData" go to
// DataBase::Parse of their row type; documents of any other table are ignored.
//
// The start-up asks for its parser by type name and carries on without tables when none answers:
//   std::unique_ptr<IParser> parser = Parser::CreateByTypeName("Quillfern.Statics.Parser");
#pragma once

#include <memory>
#include <string_view>

#include "studio/statics/IParser.h"

namespace Quillfern::Statics {

class Parser final : public IParser {
public:
    static constexpr std::string_view TYPE_NAME = "Quillfern.Statics.Parser";

    static std::unique_ptr<IParser> Create();
    // The parser registered under that type name; nullptr for any other name.
    static std::unique_ptr<IParser> CreateByTypeName(std::string_view typeName);

    void ParseStatic(std::string_view key, std::string_view jsonString) override;
};

}  // namespace Quillfern::Statics
