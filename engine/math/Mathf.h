#pragma once

#include <cmath>
#include <initializer_list>
#include <limits>

namespace Engine {

// Scalar helpers with Unity's Mathf semantics, so gameplay code ported from Unity keeps its
// exact edge-case behaviour (Sign(0) == 1, banker's rounding, clamped Lerp, ...).
// Trigonometric functions take radians, like Unity's; the rest of the engine API uses degrees.
class Mathf final {
public:
    Mathf() = delete;

    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    // The smallest positive (denormal) float, as Unity defines Mathf.Epsilon.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static constexpr float Abs(float value) { return value < 0.0f ? -value : value; }
    static constexpr int Abs(int value) { return value < 0 ? -value : value; }

    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    // An empty list yields 0, as in Unity.
    static constexpr float Min(std::initializer_list<float> values) { return Extreme(values, true); }
    static constexpr int Min(std::initializer_list<int> values) { return Extreme(values, true); }
    static constexpr float Max(std::initializer_list<float> values) { return Extreme(values, false); }
    static constexpr int Max(std::initializer_list<int> values) { return Extreme(values, false); }

    // Relative tolerance for ordinary magnitudes, with a floor of a few denormals so that values
    // around zero only compare equal when they are essentially zero.
    static constexpr bool Approximately(float a, float b) {
        return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }

    static constexpr float Clamp(float value, float min, float max) {
        if (value < min) {
            return min;
        }
        return value > max ? max : value;
    }
    static constexpr int Clamp(int value, int min, int max) {
        if (value < min) {
            return min;
        }
        return value > max ? max : value;
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    static constexpr float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    static constexpr float MoveTowards(float current, float target, float maxDelta) {
        if (Abs(target - current) <= maxDelta) {
            return target;
        }
        return current + Sign(target - current) * maxDelta;
    }

    // Zero counts as positive, as in Unity.
    static constexpr float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

    static float Floor(float value) { return std::floor(value); }
    static float Ceil(float value) { return std::ceil(value); }
    // Halves go to the even neighbour, as Unity's Mathf.Round (it wraps System.Math.Round).
    static float Round(float value) { return std::nearbyint(value); }
    static int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }
    static int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }
    static int RoundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }

    // Wraps t into [0, length).
    static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - Abs(t - length);
    }
    // Shortest signed difference between two angles in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target);
    static float LerpAngle(float a, float b, float t);
    static float MoveTowardsAngle(float current, float target, float maxDelta);

    // A critically damped spring. deltaTime is explicit because the engine has no global clock;
    // note that Unity's five-argument overload takes maxSpeed where this one takes deltaTime.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime);
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime);

    static float Sqrt(float value) { return std::sqrt(value); }
    static float Pow(float value, float power) { return std::pow(value, power); }
    static float Exp(float power) { return std::exp(power); }
    static float Log(float value) { return std::log(value); }
    static float Log(float value, float base) { return std::log(value) / std::log(base); }
    static float Log10(float value) { return std::log10(value); }

    static float Sin(float radians) { return std::sin(radians); }
    static float Cos(float radians) { return std::cos(radians); }
    static float Tan(float radians) { return std::tan(radians); }
    static float Asin(float value) { return std::asin(value); }
    static float Acos(float value) { return std::acos(value); }
    static float Atan(float value) { return std::atan(value); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }

    // Non-positive values yield 0. Results above 2^30 do not fit an int.
    static int NextPowerOfTwo(int value);
    // Ties round up (3 -> 4), as in Unity.
    static int ClosestPowerOfTwo(int value);
    static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }

private:
    template <typename T>
    static constexpr T Extreme(std::initializer_list<T> values, bool smallest) {
        if (values.size() == 0) {
            return T{};
        }
        T best = *values.begin();
        for (T value : values) {
            if (smallest ? value < best : value > best) {
                best = value;
            }
        }
        return best;
    }
};

}  // namespace Engine
