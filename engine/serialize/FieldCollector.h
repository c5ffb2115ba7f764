// FieldCollector: an archive that only records where each serialized field lives, in declaration
// order; FieldCopier walks the same declaration on the clone and copies field by field.
#pragma once

#include <vector>

namespace Engine {

class FieldCollector {
public:
    template <class T>
    void Field(const char*, T& value) {
        fields.push_back(&value);
    }
    std::vector<const void*> fields;
};

}  // namespace Engine
