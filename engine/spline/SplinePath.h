// SplinePath: a smooth path through control points, parametrised by arc length: percent p lies
// p × length() world units from the start, so a speed along the path is a true world speed.
//
// The control points are content, local to the object's transform; a closed path runs from the
// last point back to the first. Between points the path follows a centripetal Catmull-Rom curve
// (no loops or cusps where points bunch up). The curve is measured on a fine polyline through it,
// built in world space whenever the points, the closed flag or the transform change, so lengths,
// positions, projections and travels all agree with each other exactly.
//
//   SplineTravel step = path->Travel(percent, speed * Time::deltaTime(), SplineDirection::Forward);
//   transform().SetPosition(path->EvaluatePosition(step.percent));
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/spline/SplineDirection.h"
#include "engine/spline/SplineSample.h"
#include "engine/spline/SplineTravel.h"

namespace Engine {

class SplinePath : public Component {
public:
    // Polyline pieces per span between two control points.
    static constexpr int kSamplesPerSegment = 48;

    // ---- Control points (local to the transform) ------------------------------------------------
    const std::vector<Vector3>& points() const { return _points; }
    void SetPoints(std::vector<Vector3> points);
    int pointCount() const { return static_cast<int>(_points.size()); }
    // Logged error and zero for an index outside the list.
    Vector3 GetPoint(int index) const;
    void SetPoint(int index, const Vector3& localPoint);
    bool closed() const { return _closed; }
    void SetClosed(bool closed);

    // ---- Queries (world space) ------------------------------------------------------------------
    // A path without points sits at its transform's position and has length 0.
    float length() const;
    // Percents outside 0..1 are clamped on an open path and wrapped on a closed one.
    Vector3 EvaluatePosition(double percent) const;
    // Unit direction of travel toward percent 1.
    Vector3 EvaluateForward(double percent) const;
    SplineSample Evaluate(double percent) const;
    // The point of the path nearest to `worldPoint`, with its percent.
    SplineSample Project(const Vector3& worldPoint) const;
    // Moves `distance` world units from `fromPercent`: an open path stops at its ends, a closed
    // one goes on past its start. A negative distance travels the other way.
    SplineTravel Travel(double fromPercent, float distance, SplineDirection direction = SplineDirection::Forward) const;
    // World length between two percents (their order does not matter).
    float CalculateLength(double fromPercent = 0, double toPercent = 1) const;
    double PercentAtDistance(float distance) const;
    float DistanceAtPercent(double percent) const;

    template <class A>
    void Serialize(A& a) {
        a.Field("points", _points);
        a.Field("closed", _closed);
        _dirty = true;
    }

private:
    // One span of the curve in local space: p(u) = ((a u + b) u + c) u + d for u in 0..1.
    struct Span {
        Vector3 a, b, c, d;
    };

    void EnsureBuilt() const;
    void Build() const;
    Vector3 ControlPoint(int index) const;
    // Distance along the polyline for a percent, after clamping or wrapping.
    double ToDistance(double percent) const;
    // Index i of the polyline piece [i, i + 1] that holds `distance`, and the fraction inside it.
    size_t PieceAt(double distance, double& fraction) const;

    std::vector<Vector3> _points;
    bool _closed = false;

    mutable bool _dirty = true;
    mutable Matrix4x4 _builtFor;
    mutable std::vector<Span> _spans;
    mutable std::vector<Vector3> _samples;   // world points, kSamplesPerSegment per span plus the end
    mutable std::vector<double> _distances;  // from the start to each sample
    mutable double _length = 0;
};

}  // namespace Engine
