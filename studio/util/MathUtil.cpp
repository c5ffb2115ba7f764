/*
 * Implements integer and floating-point helpers on shared templates, with the public overloads
 * choosing the type. Integer arithmetic that may overflow runs in the unsigned type, where
 * wrapping is defined. Integer Lerp and Repeat compute in floating point and come back through
 * Truncate, which settles NaN and out-of-range results.
 */
#include "studio/util/MathUtil.h"

#include <cmath>
#include <limits>
#include <type_traits>

namespace Quillfern::Util {

namespace {

// Truncates toward zero; outside the integer's range the result is its smallest value, as the
// processor's own conversion answers, instead of undefined behaviour.
template <class I, class F>
I Truncate(F value) {
    constexpr F lowest = static_cast<F>(std::numeric_limits<I>::lowest());
    // The lowest value is a power of two and exact in F, whereas the largest may round up, so the
    // upper bound is written as -lowest and excluded. The negated test also catches NaN.
    if (!(value >= lowest && value < -lowest)) return std::numeric_limits<I>::lowest();
    return static_cast<I>(value);
}

template <class I>
I Negate(I value) {
    using U = std::make_unsigned_t<I>;
    return static_cast<I>(U{0} - static_cast<U>(value));
}

template <class I>
I SignedDivRem(I a, I b, I& result) {
    if (b == 0) {
        result = a;
        return 0;
    }
    // The most negative value divided by -1 does not fit; it wraps onto itself.
    if (b == -1) {
        // Any integer is divisible by -1, so the remainder is 0. This case must come before the %
        // below, which is undefined for the lowest value and -1.
        result = 0;
        return Negate(a);
    }
    // The remainder takes the sign of a: -7 divided by 2 gives -3, remainder -1.
    result = a % b;
    return a / b;
}

template <class U>
U UnsignedDivRem(U a, U b, U& result) {
    if (b == 0) {
        result = a;
        return 0;
    }
    result = a % b;
    return a / b;
}

template <class F>
F FloorDivRem(F a, F b, F& result) {
    // Rounding down gives the remainder the sign of b: -7 by 2 gives -4, remainder 1, unlike the
    // integer forms.
    const F quotient = std::floor(a / b);
    result = a - quotient * b;
    return quotient;
}

template <class I>
I WrappingPow(I value, int pow) {
    using U = std::make_unsigned_t<I>;
    U product = 1;
    // Multiplying as unsigned keeps the low bits on overflow: for int32, 2 to the power 31 gives
    // -2147483648 and 2 to the power 32 gives 0.
    for (int i = 0; i < pow; ++i) product *= static_cast<U>(value);
    return static_cast<I>(product);
}

template <class F>
F FloatingPow(F value, int pow) {
    F product = 1;
    for (int i = 0; i < pow; ++i) product *= value;
    return product;
}

template <class T>
T ClampValue(T value, T min, T max) {
    // min is tested first, so it wins for a value below it even if the bounds are swapped. NaN
    // fails both tests and passes through unchanged.
    if (value < min) return min;
    return value > max ? max : value;
}

}  // namespace

int32_t MathUtil::Clamp(int32_t value, int32_t min, int32_t max) { return ClampValue(value, min, max); }
int64_t MathUtil::Clamp(int64_t value, int64_t min, int64_t max) { return ClampValue(value, min, max); }
double MathUtil::Clamp(double value, double min, double max) { return ClampValue(value, min, max); }

int32_t MathUtil::Lerp(int32_t a, int32_t b, float t) {
    const float fa = static_cast<float>(a);
    // The blend runs in float, which holds integers exactly only up to 2^24, so larger endpoints
    // may come back rounded. Lerp(0, -10, 0.25f) is -2.5 and truncates to -2.
    return Truncate<int32_t>(fa + (static_cast<float>(b) - fa) * Engine::Mathf::Clamp01(t));
}

int64_t MathUtil::Lerp(int64_t a, int64_t b, double t) {
    return Truncate<int64_t>(Lerp(static_cast<double>(a), static_cast<double>(b), t));
}

// Flooring makes negative input wrap upward: t = -1 with length 5 gives -1 + 5 = 4. The clamp
// holds back rounding errors at the ends.
double MathUtil::Repeat(double t, double length) { return Clamp(t - std::floor(t / length) * length, 0.0, length); }

double MathUtil::PingPong(double t, double length) {
    t = Repeat(t, length * 2.0);
    // After the wrap t lies within two lengths, and its distance from the middle folds the second
    // half back: with length 5, t = 7 gives 5 - 2 = 3.
    return length - std::fabs(t - length);
}

int32_t MathUtil::Repeat(int32_t point, int32_t length, bool isMirror) {
    const double p = point, l = length;
    // A length of 0 makes the double result NaN, which Truncate turns into the smallest int32.
    return Truncate<int32_t>(isMirror ? PingPong(p, l) : Repeat(p, l));
}

int64_t MathUtil::Repeat(int64_t point, int64_t length, bool isMirror) {
    const double p = static_cast<double>(point), l = static_cast<double>(length);
    return Truncate<int64_t>(isMirror ? PingPong(p, l) : Repeat(p, l));
}

int32_t MathUtil::DivRem(int32_t a, int32_t b, int32_t& result) { return SignedDivRem(a, b, result); }
uint32_t MathUtil::DivRem(uint32_t a, uint32_t b, uint32_t& result) { return UnsignedDivRem(a, b, result); }
int64_t MathUtil::DivRem(int64_t a, int64_t b, int64_t& result) { return SignedDivRem(a, b, result); }
uint64_t MathUtil::DivRem(uint64_t a, uint64_t b, uint64_t& result) { return UnsignedDivRem(a, b, result); }
float MathUtil::DivRem(float a, float b, float& result) { return FloorDivRem(a, b, result); }
double MathUtil::DivRem(double a, double b, double& result) { return FloorDivRem(a, b, result); }

float MathUtil::Calc_Bezier(float start, float middle, float end, float factor) {
    const float rest = 1.0f - factor;
    // The three weights add up to 1. The curve is pulled toward middle without generally reaching
    // it: 0, 10, 0 at factor 0.5 gives 5. The factor is not clamped, so values outside 0 to 1
    // extend the curve.
    return rest * rest * start + 2.0f * rest * factor * middle + factor * factor * end;
}

Engine::Vector3 MathUtil::Calc_Bezier(Engine::Vector3 start, Engine::Vector3 middle, Engine::Vector3 end,
                                      float factor) {
    const float rest = 1.0f - factor;
    return rest * rest * start + 2.0f * rest * factor * middle + factor * factor * end;
}

float MathUtil::Calc_Percent_Between_A_and_B(float a, float b, float factor) {
    // Nearly equal ends are handled first because the division below would blow up. A descending
    // range works there: a = 10, b = 0, factor = 4 gives -6 / -10 = 0.6.
    if (Engine::Mathf::Approximately(a, b)) return factor < a ? 0.0f : 1.0f;
    return Engine::Mathf::Clamp01((factor - a) / (b - a));
}

float MathUtil::Lerp_Percent_Between_A_and_B(float a, float b, float factor, float aValue, float bValue) {
    // The share is already clamped, so factors outside the range stop at aValue or bValue. Mapping
    // 15 from 10..20 onto 100..200 gives 150.
    return aValue + (bValue - aValue) * Calc_Percent_Between_A_and_B(a, b, factor);
}

int32_t MathUtil::PowInt(int32_t value, int pow) { return WrappingPow(value, pow); }
int64_t MathUtil::PowInt(int64_t value, int pow) { return WrappingPow(value, pow); }
float MathUtil::PowInt(float value, int pow) { return FloatingPow(value, pow); }
double MathUtil::PowInt(double value, int pow) { return FloatingPow(value, pow); }

}  // namespace Quillfern::Util
