// StandingObject: a static prop the slime can swallow; the base's rules are all it needs.
#pragma once

#include "game/prey/PreyBase.h"

namespace Slime::Ingame::Prey {

class StandingObject : public PreyBase {
public:
    PreyType Type() const override;

protected:
    void OnInit() override;
    void OnRelease() override;
    void OnBroken() override;
    void OnEatenToUnit(float eatenExp) override;
};

}  // namespace Slime::Ingame::Prey
