// FieldTextWriter: the archive behind Obj2String; it runs a record's Serialize declaration and
// writes one "name:value" line per field.
#pragma once

#include <string>

#include "studio/util/ValueText.h"

namespace Quillfern::Util {

class FieldTextWriter {
public:
    explicit FieldTextWriter(std::string& out) : _out(out) {}

    template <class F>
    void Field(const char* name, const F& field) {
        _out += name;
        _out += ':';
        _out += ValueText::Of(field);
        _out += '\n';
    }

private:
    std::string& _out;
};

}  // namespace Quillfern::Util
