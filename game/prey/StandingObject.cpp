/*
 * Reports its type and gives empty bodies to the four hooks that PreyBase declares pure virtual.
 */
#include "game/prey/StandingObject.h"

namespace Slime::Ingame::Prey {

PreyType StandingObject::Type() const { return PreyType::StandingObject; }

void StandingObject::OnInit() {}

void StandingObject::OnRelease() {}

void StandingObject::OnBroken() {}

void StandingObject::OnEatenToUnit(float /*eatenExp*/) {}

}  // namespace Slime::Ingame::Prey
