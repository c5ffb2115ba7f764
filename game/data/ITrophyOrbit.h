// ITrophyOrbit: what the stage facade asks of the orbit that carries the trophies behind the
// slime. The orbit's component implements it and is handed over with
// Facade_Stage::ApplyTrophyOrbit.
#pragma once

namespace Engine {
class Component;
}

namespace Slime::Common::Facade {

class ITrophyOrbit {
public:
    virtual ~ITrophyOrbit();

    // Follows `unit`, the playing unit's component (see IPlayingUnit); nullptr stops following.
    // True when the argument is a unit the orbit can follow.
    virtual bool SetTarget(Engine::Component* unit) = 0;
    // Hangs a trophy component on the first free point; false when every point is taken or
    // `trophy` is not a trophy.
    virtual bool TryLink(Engine::Component* trophy) = 0;

protected:
    ITrophyOrbit() = default;
    ITrophyOrbit(const ITrophyOrbit&) = default;
    ITrophyOrbit& operator=(const ITrophyOrbit&) = default;
};

}  // namespace Slime::Common::Facade
