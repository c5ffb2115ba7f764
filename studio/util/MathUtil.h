// MathUtil: the numeric helpers the game's formulas rely on. The integer forms are total: overflow
// wraps, and a result the integer type cannot hold (NaN included) becomes its smallest value.
#pragma once

#include <cstdint>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace Quillfern::Util {

class MathUtil final {
public:
    MathUtil() = delete;

    static constexpr float PI_HALF = Engine::Mathf::PI / 2.0f;
    static constexpr float TAU = Engine::Mathf::PI * 2.0f;
    static constexpr double PHI = 1.618033988749895;
    static constexpr double SQRT2 = 1.4142135623730951;

    static bool IsOdd(int32_t num) { return (num & 1) != 0; }
    static bool IsOdd(uint32_t num) { return (num & 1u) != 0; }
    static bool IsOdd(int64_t num) { return (num & 1) != 0; }
    static bool IsOdd(uint64_t num) { return (num & 1u) != 0; }

    static int32_t Clamp(int32_t value, int32_t min, int32_t max);
    static int64_t Clamp(int64_t value, int64_t min, int64_t max);
    static double Clamp(double value, double min, double max);
    static double Clamp01(double value) { return Clamp(value, 0.0, 1.0); }

    // t is clamped to [0, 1]; the integer forms truncate toward zero.
    static int32_t Lerp(int32_t a, int32_t b, float t);
    static int64_t Lerp(int64_t a, int64_t b, double t);
    static float Lerp(float a, float b, float t) { return Engine::Mathf::Lerp(a, b, t); }
    static double Lerp(double a, double b, double t) { return a + (b - a) * Clamp01(t); }

    // Wraps t into [0, length]; PingPong goes 0 -> length -> 0 over 2 * length.
    static double Repeat(double t, double length);
    static double PingPong(double t, double length);
    static int32_t Repeat(int32_t point, int32_t length, bool isMirror);
    static int64_t Repeat(int64_t point, int64_t length, bool isMirror);

    // Returns the quotient and stores the remainder. Integers divide toward zero; a zero divisor
    // gives quotient 0 and remainder a instead of trapping. Floating forms take the floor.
    static int32_t DivRem(int32_t a, int32_t b, int32_t& result);
    static uint32_t DivRem(uint32_t a, uint32_t b, uint32_t& result);
    static int64_t DivRem(int64_t a, int64_t b, int64_t& result);
    static uint64_t DivRem(uint64_t a, uint64_t b, uint64_t& result);
    static float DivRem(float a, float b, float& result);
    static double DivRem(double a, double b, double& result);

    static float SqrDistance(Engine::Vector3 a, Engine::Vector3 b) { return (a - b).sqrMagnitude(); }

    // The quadratic Bezier point: (1-f)^2 start + 2(1-f)f middle + f^2 end.
    static float Calc_Bezier(float start, float middle, float end, float factor);
    static Engine::Vector3 Calc_Bezier(Engine::Vector3 start, Engine::Vector3 middle, Engine::Vector3 end,
                                       float factor);

    // Where factor lies from a (0) to b (1), clamped. For a degenerate range (a ~ b) the answer
    // is a step: 0 below a, 1 from a on.
    static float Calc_Percent_Between_A_and_B(float a, float b, float factor);
    static float Lerp_Percent_Between_A_and_B(float a, float b, float factor, float aValue, float bValue);

    // value multiplied by itself pow times; 1 for pow <= 0.
    static int32_t PowInt(int32_t value, int pow);
    static int64_t PowInt(int64_t value, int pow);
    static float PowInt(float value, int pow);
    static double PowInt(double value, int pow);
};

}  // namespace Quillfern::Util
