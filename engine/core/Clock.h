#pragma once

namespace Engine {

// The clocks a wait can count on: game time (follows the time scale), unscaled time, and real
// time since start (simulated in headless runs).
enum class Clock { Scaled, Unscaled, Realtime };

}  // namespace Engine
