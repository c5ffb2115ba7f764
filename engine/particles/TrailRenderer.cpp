/*
 * Records an object's path as timed points and keeps each point's width and colour up to date.
 * While registered with the ParticleModule, the trail ages its points, drops the expired ones, may
 * add one and then recomputes the looks. Setters for width and colour recompute them at once,
 * since the points store the results.
 */
#include "engine/particles/TrailRenderer.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleModule.h"

namespace Engine {

void TrailRenderer::SetWidthMultiplier(float multiplier) {
    _widthMultiplier = multiplier;
    RefreshLooks();
}

void TrailRenderer::SetWidthCurve(AnimationCurve curve) {
    _widthCurve = std::move(curve);
    RefreshLooks();
}

void TrailRenderer::SetWidths(float startWidth, float endWidth) {
    // Key 0 is the newest point, so startWidth applies at the object's end; the width multiplier
    // still scales both.
    SetWidthCurve(AnimationCurve::Linear(0, startWidth, 1, endWidth));
}

void TrailRenderer::SetColorGradient(Gradient gradient) {
    _colorGradient = std::move(gradient);
    RefreshLooks();
}

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("[TrailRenderer - GetPosition] index " + std::to_string(index) + " is outside the " +
                        std::to_string(positionCount()) + " points of '" + name() + "'");
        return Vector3::zero();
    }
    return _points[static_cast<size_t>(index)].position;
}

int TrailRenderer::GetPositions(std::span<Vector3> buffer) const {
    const size_t count = std::min(buffer.size(), _points.size());
    for (size_t i = 0; i < count; ++i) buffer[i] = _points[i].position;
    return static_cast<int>(count);
}

void TrailRenderer::OnEnable() {
    if (ParticleModule* module = ParticleModule::Find()) module->Register(*this);
}

void TrailRenderer::OnDisable() {
    if (ParticleModule* module = ParticleModule::Find()) module->Unregister(*this);
}

void TrailRenderer::Advance(float dt) {
    // The clock moves first, so a point recorded below starts at age 0.
    _clock += dt;
    // Points are recorded in time order, so everything before the first live one has expired.
    const auto firstLive =
        std::find_if(_points.begin(), _points.end(), [this](const TrailPoint& p) { return _clock - p.time < _time; });
    _points.erase(_points.begin(), firstLive);

    if (_emitting) {
        const Vector3 here = transform().position();
        // The empty test must come first, as back() needs a point.
        if (_points.empty() || Vector3::Distance(_points.back().position, here) >= _minVertexDistance)
            _points.push_back({here, _clock});
    }
    RefreshLooks();
}

void TrailRenderer::RefreshLooks() {
    for (TrailPoint& p : _points) {
        // With a 5 second lifetime, a point 2 seconds old is at 0.4. A lifetime of zero or less
        // gives 1 and avoids the division.
        const float along = _time > 0 ? Mathf::Clamp01((_clock - p.time) / _time) : 1.f;
        p.width = WidthAt(along);
        p.color = ColorAt(along);
    }
}

}  // namespace Engine
