// TrailRenderer: the streak an object leaves as it moves. While emitting it records its world
// position whenever it has moved at least minVertexDistance from the last recorded point; a point
// lives `time` seconds of game time. Width and colour run along the trail from the newest point
// (0) to the point about to expire (1): width = widthCurve × widthMultiplier, colour from
// colorGradient. Drawing is a renderer's job: it joins points() (oldest first) and, while
// emitting, closes the gap to the object's current position.
#pragma once

#include <span>
#include <vector>

#include "engine/core/RegisteredList.h"
#include "engine/core/Component.h"
#include "engine/particles/Gradient.h"
#include "engine/particles/TrailPoint.h"
#include "engine/serialize/AnimationCurve.h"

namespace Engine {

class TrailRenderer : public Component {
public:
    float time() const { return _time; }
    void SetTime(float seconds) { _time = seconds; }
    float minVertexDistance() const { return _minVertexDistance; }
    void SetMinVertexDistance(float distance) { _minVertexDistance = distance; }
    float widthMultiplier() const { return _widthMultiplier; }
    void SetWidthMultiplier(float multiplier);
    const AnimationCurve& widthCurve() const { return _widthCurve; }
    void SetWidthCurve(AnimationCurve curve);
    // Sets the width curve to a straight line between the two widths.
    void SetWidths(float startWidth, float endWidth);
    const Gradient& colorGradient() const { return _colorGradient; }
    void SetColorGradient(Gradient gradient);
    bool emitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }

    // Forgets every point; the trail starts again from where the object is.
    void Clear() { _points.clear(); }
    int positionCount() const { return static_cast<int>(_points.size()); }
    // Logged error and zero for an index outside the trail.
    Vector3 GetPosition(int index) const;
    // Copies up to buffer.size() positions, oldest first; returns how many.
    int GetPositions(std::span<Vector3> buffer) const;
    const std::vector<TrailPoint>& points() const { return _points; }

    float WidthAt(float along) const { return _widthCurve.Evaluate(along) * _widthMultiplier; }
    Color ColorAt(float along) const { return _colorGradient.Evaluate(along); }

    void OnEnable() override;
    void OnDisable() override;

    template <class A>
    void Serialize(A& a) {
        a.Field("time", _time);
        a.Field("minVertexDistance", _minVertexDistance);
        a.Field("widthMultiplier", _widthMultiplier);
        a.Field("widthCurve", _widthCurve);
        a.Field("colorGradient", _colorGradient);
        a.Field("emitting", _emitting);
    }

private:
    friend class RegisteredList<TrailRenderer>;
    friend class ParticleModule;

    // One frame of the effects phase.
    void Advance(float dt);
    void RefreshLooks();

    float _time = 5;
    float _minVertexDistance = 0.1f;
    float _widthMultiplier = 1;
    AnimationCurve _widthCurve = AnimationCurve::Constant(0, 1, 1);
    Gradient _colorGradient;
    bool _emitting = true;

    std::vector<TrailPoint> _points;
    float _clock = 0;
    int _moduleSlot = -1;
};

}  // namespace Engine
