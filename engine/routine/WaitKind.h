#pragma once

namespace Engine {

// What a suspended routine waits for; the order matters: the kinds from Seconds on need a check.
enum class WaitKind { NextFrame, EndOfFrame, FixedStep, Seconds, Predicate };

}  // namespace Engine
