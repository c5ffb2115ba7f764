/*
 * Turns control points into cubic spans, samples those into a world-space polyline and answers
 * queries from the running distances along it. Setters only mark the path dirty; the curve queries
 * call EnsureBuilt first, so even a const query may rewrite the mutable cache. A percent goes
 * through ToDistance to a distance, and PieceAt turns that into a polyline piece and a fraction.
 * With fewer than two points there is a single sample, no span and zero length, a case the queries
 * handle separately.
 */
#include "engine/spline/SplinePath.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"

namespace Engine {

namespace {

// Knot spacing of the centripetal curve: the square root of the chord, kept above zero so that
// repeated points make a standing span instead of a division by zero.
double Knot(const Vector3& from, const Vector3& to) {
    return std::max(std::sqrt(static_cast<double>((to - from).magnitude())), 1e-4);
}

// A travel that ends this close to an end has reached it: percents and distances round on their
// way between float and double, and an end must not need one more step of no length.
constexpr double kEndTolerance = 1e-5;

// Exact comparison suits this, as _builtFor is a plain copy of the matrix it is tested against;
// the slightest change means a rebuild.
bool SameMatrix(const Matrix4x4& x, const Matrix4x4& y) {
    for (int i = 0; i < 16; ++i)
        if (x[i] != y[i]) return false;
    return true;
}

Vector3 Scaled(const Vector3& v, double s) { return v * static_cast<float>(s); }

}  // namespace

void SplinePath::SetPoints(std::vector<Vector3> points) {
    _points = std::move(points);
    _dirty = true;
}

Vector3 SplinePath::GetPoint(int index) const {
    if (index < 0 || index >= pointCount()) {
        Debug::LogError("[SplinePath - GetPoint] index " + std::to_string(index) + " is outside the " +
                        std::to_string(pointCount()) + " points of '" + name() + "'");
        return Vector3::zero();
    }
    return _points[static_cast<size_t>(index)];
}

void SplinePath::SetPoint(int index, const Vector3& localPoint) {
    if (index < 0 || index >= pointCount()) {
        Debug::LogError("[SplinePath - SetPoint] index " + std::to_string(index) + " is outside the " +
                        std::to_string(pointCount()) + " points of '" + name() + "'");
        return;
    }
    _points[static_cast<size_t>(index)] = localPoint;
    _dirty = true;
}

void SplinePath::SetClosed(bool closed) {
    if (_closed == closed) return;
    _closed = closed;
    _dirty = true;
}

Vector3 SplinePath::ControlPoint(int index) const {
    const int n = pointCount();
    // In C++ -1 % 4 is -1, so n is added before the second modulo: with 4 points, index -1 becomes
    // 3, the last point.
    if (_closed) return _points[static_cast<size_t>(((index % n) + n) % n)];
    // An open path's ends continue straight on, mirrored from their neighbours.
    if (index < 0) return _points[0] * 2.f - _points[1];
    // With the last two points at 7 and 10 on an axis, index n gives 2 * 10 - 7 = 13. Two points
    // are needed here, which Build ensures by returning early below that.
    if (index >= n) return _points[static_cast<size_t>(n - 1)] * 2.f - _points[static_cast<size_t>(n - 2)];
    return _points[static_cast<size_t>(index)];
}

void SplinePath::EnsureBuilt() const {
    if (_dirty || !SameMatrix(_builtFor, transform().localToWorldMatrix())) Build();
}

void SplinePath::Build() const {
    _dirty = false;
    _builtFor = transform().localToWorldMatrix();
    _spans.clear();
    _samples.clear();
    _distances.clear();

    const int n = pointCount();
    if (n < 2) {
        _samples.push_back(_builtFor.MultiplyPoint3x4(n == 1 ? _points[0] : Vector3::zero()));
        _distances.push_back(0);
        _length = 0;
        return;
    }

    // A closed path has one span more, from the last point back to the first.
    const int spanCount = _closed ? n : n - 1;
    _spans.reserve(static_cast<size_t>(spanCount));
    for (int i = 0; i < spanCount; ++i) {
        const Vector3 p0 = ControlPoint(i - 1), p1 = ControlPoint(i), p2 = ControlPoint(i + 1),
                      p3 = ControlPoint(i + 2);
        // For points 0, 1, 2, 3 on a line the knots are all 1 and m1 = (1 - 2/2 + 1) * 1 = 1, an
        // even speed across the span.
        const double t01 = Knot(p0, p1), t12 = Knot(p1, p2), t23 = Knot(p2, p3);
        // Tangents of the Barry-Goldman form, rescaled to the span's unit parameter.
        const Vector3 m1 =
            Scaled(Scaled(p1 - p0, 1 / t01) - Scaled(p2 - p0, 1 / (t01 + t12)) + Scaled(p2 - p1, 1 / t12), t12);
        const Vector3 m2 =
            Scaled(Scaled(p2 - p1, 1 / t12) - Scaled(p3 - p1, 1 / (t12 + t23)) + Scaled(p3 - p2, 1 / t23), t12);
        // Hermite form as polynomial coefficients: u = 0 leaves d = p1, and at u = 1 the four
        // terms add up to p2, so neighbouring spans meet at the control points.
        _spans.push_back({p1 * 2.f - p2 * 2.f + m1 + m2, p1 * -3.f + p2 * 3.f - m1 * 2.f - m2, m1, p1});
    }

    _samples.reserve(static_cast<size_t>(spanCount * kSamplesPerSegment + 1));
    for (const Span& s : _spans)
        for (int k = 0; k < kSamplesPerSegment; ++k) {
            // u stays below 1, since the end of a span is the first sample of the next; only the
            // final end is added after the loop. Three open points give 2 * 48 + 1 = 97 samples.
            const float u = static_cast<float>(k) / kSamplesPerSegment;
            _samples.push_back(_builtFor.MultiplyPoint3x4(((s.a * u + s.b) * u + s.c) * u + s.d));
        }
    _samples.push_back(_builtFor.MultiplyPoint3x4(_closed ? _points[0] : _points.back()));

    // Running sums never decrease, which the binary search in PieceAt relies on.
    _distances.resize(_samples.size());
    _distances[0] = 0;
    for (size_t i = 1; i < _samples.size(); ++i)
        _distances[i] = _distances[i - 1] + static_cast<double>(Vector3::Distance(_samples[i - 1], _samples[i]));
    _length = _distances.back();
}

double SplinePath::ToDistance(double percent) const {
    // Only percents outside 0..1 wrap, so exactly 1 still means the full length instead of the
    // start. On a closed path 1.25 becomes 0.25 and -0.25 becomes 0.75.
    if (_closed && (percent < 0 || percent > 1)) percent -= std::floor(percent);
    return std::clamp(percent, 0.0, 1.0) * _length;
}

size_t SplinePath::PieceAt(double distance, double& fraction) const {
    fraction = 0;
    if (_samples.size() < 2) return 0;
    // The piece starts one before the first sample that lies farther than distance. With distances
    // 0, 2, 5, a distance of 3 gives piece 1 and fraction 1/3; a distance of 5 would give 2, which
    // the clamp turns into piece 1 with fraction 1.
    const auto it = std::upper_bound(_distances.begin(), _distances.end(), distance);
    const size_t i =
        std::min(static_cast<size_t>(std::max<std::ptrdiff_t>(it - _distances.begin() - 1, 0)), _samples.size() - 2);
    const double piece = _distances[i + 1] - _distances[i];
    fraction = piece > 0 ? std::clamp((distance - _distances[i]) / piece, 0.0, 1.0) : 0;
    return i;
}

float SplinePath::length() const {
    EnsureBuilt();
    return static_cast<float>(_length);
}

Vector3 SplinePath::EvaluatePosition(double percent) const {
    EnsureBuilt();
    double f = 0;
    const size_t i = PieceAt(ToDistance(percent), f);
    if (_samples.size() < 2) return _samples[0];
    return Vector3::LerpUnclamped(_samples[i], _samples[i + 1], static_cast<float>(f));
}

Vector3 SplinePath::EvaluateForward(double percent) const {
    EnsureBuilt();
    if (_samples.size() < 2) return transform().forward();
    double f = 0;
    const size_t i = PieceAt(ToDistance(percent), f);
    // The curve's own derivative turns smoothly; the polyline's direction is the fallback where
    // the curve stands still (repeated points).
    const double along = (static_cast<double>(i) + f) / kSamplesPerSegment;
    // Sample 100 with f = 0.5 gives 100.5 / 48 = 2.09375: span 2 at u = 0.09375. At the very end
    // along equals the span count, and the min keeps the last span with u = 1.
    const size_t spanIndex = std::min(static_cast<size_t>(along), _spans.size() - 1);
    const float u = static_cast<float>(along - static_cast<double>(spanIndex));
    const Span& s = _spans[spanIndex];
    // The derivative 3au² + 2bu + c, of which only the direction is kept.
    Vector3 forward = _builtFor.MultiplyVector((s.a * (3 * u) + s.b * 2.f) * u + s.c).normalized();
    if (forward == Vector3::zero()) forward = (_samples[i + 1] - _samples[i]).normalized();
    return forward == Vector3::zero() ? transform().forward() : forward;
}

SplineSample SplinePath::Evaluate(double percent) const {
    EnsureBuilt();
    SplineSample sample;
    // Reports the percent after clamping or wrapping, so 1.25 on a closed path comes back as 0.25.
    sample.percent = _length > 0 ? ToDistance(percent) / _length : 0;
    sample.position = EvaluatePosition(percent);
    sample.forward = EvaluateForward(percent);
    return sample;
}

SplineSample SplinePath::Project(const Vector3& worldPoint) const {
    EnsureBuilt();
    if (_samples.size() < 2) return Evaluate(0);
    double bestDistance = 0;
    float bestSqr = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i + 1 < _samples.size(); ++i) {
        const Vector3 a = _samples[i], ab = _samples[i + 1] - a;
        const float sqrLength = ab.sqrMagnitude();
        // Nearest point on the piece as a fraction of it; a piece of no length counts as its start
        // point.
        const float t = sqrLength > 0 ? Mathf::Clamp01(Vector3::Dot(worldPoint - a, ab) / sqrLength) : 0.f;
        const float sqr = (a + ab * t - worldPoint).sqrMagnitude();
        // The strict test keeps the earlier piece when two are equally near.
        if (sqr < bestSqr) {
            bestSqr = sqr;
            bestDistance = _distances[i] + (_distances[i + 1] - _distances[i]) * t;
        }
    }
    return Evaluate(_length > 0 ? bestDistance / _length : 0);
}

SplineTravel SplinePath::Travel(double fromPercent, float distance, SplineDirection direction) const {
    EnsureBuilt();
    SplineTravel result;
    const double start = ToDistance(fromPercent);
    // The signs combine: a negative distance with Backward travels forward.
    double signedDistance = static_cast<double>(distance) * (direction == SplineDirection::Backward ? -1 : 1);
    if (_length <= 0) {
        // A path of no length has nowhere to go, so any nonzero distance reaches the end at once,
        // with percent and moved left at 0.
        result.reachedEnd = signedDistance != 0;
        return result;
    }
    double end = start + signedDistance;
    if (std::abs(end - _length) <= kEndTolerance) end = _length;
    if (std::abs(end) <= kEndTolerance) end = 0;
    // Tested before the wrap below, which would hide the crossing. A distance of zero never
    // reports an end, even when standing on one.
    result.reachedEnd = signedDistance > 0 ? end >= _length : signedDistance < 0 && end <= 0;
    if (_closed) {
        result.moved = std::abs(distance);
        // On a closed path of length 10, 8 + 5 = 13 wraps to 3, and 2 - 5 = -3 has floor -1 and
        // wraps to 7. Landing exactly on 10 becomes 0.
        end -= std::floor(end / _length) * _length;
        if (end >= _length) end = 0;
    } else {
        // On an open path of length 10, 8 + 5 stops at 10 and moved is 2.
        end = std::clamp(end, 0.0, _length);
        result.moved = static_cast<float>(std::abs(end - start));
    }
    result.percent = end / _length;
    return result;
}

float SplinePath::CalculateLength(double fromPercent, double toPercent) const {
    EnsureBuilt();
    // On a closed path this is not the short way across the start: 0.9 to 0.1 measures 0.8 of the
    // length.
    return static_cast<float>(std::abs(ToDistance(toPercent) - ToDistance(fromPercent)));
}

double SplinePath::PercentAtDistance(float distance) const {
    EnsureBuilt();
    // Going through ToDistance applies the same clamping or wrapping: at length 10, a distance of
    // 13 gives 1 on an open path and 0.3 on a closed one.
    return _length > 0 ? ToDistance(static_cast<double>(distance) / _length) / _length : 0;
}

float SplinePath::DistanceAtPercent(double percent) const {
    EnsureBuilt();
    return static_cast<float>(ToDistance(percent));
}

}  // namespace Engine
