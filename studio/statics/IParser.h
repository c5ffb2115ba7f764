// IParser: turns one table document, named by its table, into rows of the statics registry.
#pragma once

#include <string_view>

namespace Quillfern::Statics {

class IParser {
public:
    IParser() = default;
    virtual ~IParser();
    IParser(const IParser&) = delete;
    IParser& operator=(const IParser&) = delete;

    virtual void ParseStatic(std::string_view key, std::string_view jsonString) = 0;
};

}  // namespace Quillfern::Statics
