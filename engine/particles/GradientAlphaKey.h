// GradientAlphaKey: an opacity of a Gradient at a time in 0..1.
#pragma once

namespace Engine {

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;

    template <class A>
    void Serialize(A& a) {
        a.Field("alpha", alpha);
        a.Field("time", time);
    }
};

}  // namespace Engine
