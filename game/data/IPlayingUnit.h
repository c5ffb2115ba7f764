// IPlayingUnit: what the stage facade asks of the slime being played. The slime's component
// implements it and is handed over with Facade_Stage::ApplyPlayintUnit.
#pragma once

#include <cstdint>

namespace Slime::Common::Facade {

class IPlayingUnit {
public:
    virtual ~IPlayingUnit();

    // The current level, 1-based.
    virtual std::int32_t Level() const = 0;
    // Pressed flat by a prey of a higher level.
    virtual void Press() = 0;

protected:
    IPlayingUnit() = default;
    IPlayingUnit(const IPlayingUnit&) = default;
    IPlayingUnit& operator=(const IPlayingUnit&) = default;
};

}  // namespace Slime::Common::Facade
