// Helper: the statics loader. Reads the packaged versions document, then each table document it
// lists, and hands each one to the parser given to Init.
//
//   Helper::Init(Parser::Create());
//   Helper::Load([](bool loaded) { if (loaded) DataBase::SetInitialized(); });
//
// The versions document, asset "text/statics/versions", is a JSON object of table name to
// version (a number or a string holding one); its member order is the loading order. Table
// "StageData" at version 3 is the asset "text/statics/StageData_3". Loading is synchronous: the
// listener has run when Load returns.
//
// The singleton belongs to the engine instance (its service registry).
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "studio/statics/IParser.h"

namespace Quillfern::Statics {

class Helper final {
public:
    using LoadingListener = std::function<void(bool)>;

    static constexpr std::string_view VERSIONS_PATH = "text/statics/versions";
    static constexpr std::string_view STATIC_PATH_FORMAT = "text{0}statics{1}{2}_{3}";

    ~Helper();
    Helper(const Helper&) = delete;
    Helper& operator=(const Helper&) = delete;

    // Creates the singleton on the first call; a later call only replaces the parser.
    static void Init(std::unique_ptr<IParser> parser);
    // nullptr before Init.
    static Helper* singleton();

    // Reports true once every listed table that exists has gone to the parser (a listed table
    // without its document is left out); false, with a logged error, when the versions document
    // is missing or is not a JSON object, or when Init has not run.
    static void Load(const LoadingListener& callback = {});
    // The text of that table document; false when the asset does not exist.
    static bool LoadData(std::string_view fileName, int version, std::string& loadedString);

    // The versions document of the last Load that read one; nullptr before.
    static const nlohmann::ordered_json* staticVersionSet();

private:
    explicit Helper(std::unique_ptr<IParser> parser);

    bool LoadLocal();

    std::unique_ptr<IParser> _parser;
    nlohmann::ordered_json _staticVersionSet;
};

}  // namespace Quillfern::Statics
