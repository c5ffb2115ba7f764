// SplineTravel: where a travel along a spline path ended. `moved` is the world distance actually
// covered; `reachedEnd` is set when the travel stopped at an end of an open path, or crossed the
// start of a closed one and went on from there.
#pragma once

namespace Engine {

struct SplineTravel {
    double percent = 0;
    float moved = 0;
    bool reachedEnd = false;
};

}  // namespace Engine
