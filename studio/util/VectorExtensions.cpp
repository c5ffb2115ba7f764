/*
 * Evaluates Bezier points and applies scalar operations to x, y and z separately, leaving the
 * quadratic curve, floored division, clamping and interpolation to MathUtil and Mathf.
 */
#include "studio/util/VectorExtensions.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "studio/util/MathUtil.h"

namespace Quillfern::Util {

using Engine::Mathf;
using Engine::Vector3;

Vector3 VectorExtensions::CalcBezier(Vector3 start, Vector3 middle, Vector3 end, float factor) {
    return MathUtil::Calc_Bezier(start, middle, end, factor);
}

Vector3 VectorExtensions::CalcBezier(Vector3 start, Vector3 middle1, Vector3 middle2, Vector3 end, float factor) {
    // The four weights sum to 1; at factor 0.5 they are 0.125, 0.375, 0.375 and 0.125. A factor
    // outside 0 to 1 extrapolates.
    const float rest = 1.0f - factor;
    return rest * rest * rest * start + 3.0f * rest * rest * factor * middle1 +
           3.0f * rest * factor * factor * middle2 + factor * factor * factor * end;
}

Vector3 VectorExtensions::Multiply(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

// A zero component in b gives an infinity or NaN in that component alone.
Vector3 VectorExtensions::Divide(Vector3 a, Vector3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }

Vector3 VectorExtensions::Remainder(Vector3 a, Vector3 b) {
    // For -7 and 3 this gives -1, while DivRem's floored quotient would be -3.
    return {std::fmod(a.x, b.x), std::fmod(a.y, b.y), std::fmod(a.z, b.z)};
}

Vector3 VectorExtensions::DivRem(Vector3 a, Vector3 b, Vector3& result) {
    // The operands are copies, so `result` may be the same vector the caller passed as a or b.
    return {MathUtil::DivRem(a.x, b.x, result.x), MathUtil::DivRem(a.y, b.y, result.y),
            MathUtil::DivRem(a.z, b.z, result.z)};
}

Vector3 VectorExtensions::Clamp(Vector3 value, Vector3 min, Vector3 max) {
    return {Mathf::Clamp(value.x, min.x, max.x), Mathf::Clamp(value.y, min.y, max.y),
            Mathf::Clamp(value.z, min.z, max.z)};
}

Vector3 VectorExtensions::Clamp01(Vector3 value) {
    return {Mathf::Clamp01(value.x), Mathf::Clamp01(value.y), Mathf::Clamp01(value.z)};
}

Vector3 VectorExtensions::Lerp(Vector3 a, Vector3 b, Vector3 t) {
    return {Mathf::Lerp(a.x, b.x, t.x), Mathf::Lerp(a.y, b.y, t.y), Mathf::Lerp(a.z, b.z, t.z)};
}

}  // namespace Quillfern::Util
