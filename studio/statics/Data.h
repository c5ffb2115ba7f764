// Data: the base of every statics row. Rows are filled by field name from their JSON object
// through the Serialize declaration (Util::StringExtensions::DecodeTo); a derived row declares
// the base's fields first and then its own.
#pragma once

#include <cstdint>
#include <string>

namespace Quillfern::Statics {

class Data {
public:
    Data() = default;
    virtual ~Data();
    Data(const Data&) = default;
    Data& operator=(const Data&) = default;

    // Runs once after the row's fields have been read; a row type that derives values from its
    // fields does it here.
    virtual void ParseJson();

    template <class A>
    void Serialize(A& a) {
        a.Field("id", id);
        a.Field("key", key);
    }

    std::int32_t id = 0;
    std::string key;
};

}  // namespace Quillfern::Statics
