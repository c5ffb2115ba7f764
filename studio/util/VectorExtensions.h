// VectorExtensions: curve points and component-wise arithmetic on 3-component vectors, which the
// engine's Vector3 leaves out.
#pragma once

#include "engine/math/Vector3.h"

namespace Quillfern::Util {

class VectorExtensions final {
public:
    VectorExtensions() = delete;

    // Quadratic: (1-f)^2 start + 2(1-f)f middle + f^2 end. The factor is not clamped, so a
    // thrown object can be followed past its landing point.
    static Engine::Vector3 CalcBezier(Engine::Vector3 start, Engine::Vector3 middle, Engine::Vector3 end,
                                      float factor);
    // Cubic: (1-f)^3 start + 3(1-f)^2 f middle1 + 3(1-f) f^2 middle2 + f^3 end.
    static Engine::Vector3 CalcBezier(Engine::Vector3 start, Engine::Vector3 middle1, Engine::Vector3 middle2,
                                      Engine::Vector3 end, float factor);

    static Engine::Vector3 Multiply(Engine::Vector3 a, Engine::Vector3 b);
    static Engine::Vector3 Divide(Engine::Vector3 a, Engine::Vector3 b);
    // The remainder of truncated division (the sign follows a), per component.
    static Engine::Vector3 Remainder(Engine::Vector3 a, Engine::Vector3 b);
    // Floored quotient per component, as MathUtil::DivRem; the remainder goes to `result`.
    static Engine::Vector3 DivRem(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3& result);
    static float SqrDistance(Engine::Vector3 a, Engine::Vector3 b) { return (a - b).sqrMagnitude(); }
    static Engine::Vector3 Clamp(Engine::Vector3 value, Engine::Vector3 min, Engine::Vector3 max);
    static Engine::Vector3 Clamp01(Engine::Vector3 value);
    // Each component with its own factor, clamped to [0, 1].
    static Engine::Vector3 Lerp(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 t);
};

}  // namespace Quillfern::Util
