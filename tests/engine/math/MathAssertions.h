#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine::Testing {

// Component-wise, with an explicit tolerance (operator== is fixed at Unity's 1e-5 length).
inline ::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    const Vector3 d = actual - expected;
    if (std::abs(d.x) <= tolerance && std::abs(d.y) <= tolerance && std::abs(d.z) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

// The angle in degrees of the rotation taking one orientation to the other. Unlike
// Quaternion::Angle it does not round small angles to zero, and q and -q are the same rotation.
inline double RotationDistance(Quaternion a, Quaternion b) {
    const auto norm = [](Quaternion q) {
        return std::sqrt(double{q.x} * q.x + double{q.y} * q.y + double{q.z} * q.z + double{q.w} * q.w);
    };
    const double dot = double{a.x} * b.x + double{a.y} * b.y + double{a.z} * b.z + double{a.w} * b.w;
    return 2.0 * std::acos(std::min(1.0, std::abs(dot) / (norm(a) * norm(b)))) * 180.0 / std::numbers::pi;
}

inline ::testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected, double toleranceDegrees = 1e-3) {
    const double distance = RotationDistance(actual, expected);
    if (distance <= toleranceDegrees) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual << " is " << distance << " degrees away from " << expected;
}

}  // namespace Engine::Testing
