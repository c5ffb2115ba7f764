// IDef: a definition built from one statics row, known by the row's id.
#pragma once

#include <cstdint>

namespace Slime::Common::Statics {

class IDef {
public:
    virtual ~IDef();

    // The row's id; -1 for a definition without a row.
    virtual std::int32_t ID() const = 0;

protected:
    IDef() = default;
    IDef(const IDef&) = default;
    IDef& operator=(const IDef&) = default;
};

}  // namespace Slime::Common::Statics
