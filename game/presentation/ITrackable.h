// ITrackable: something the game camera can follow: its transform and its level (the camera's
// orbit radius grows with the level). The slime and every prey implement it.
#pragma once

namespace Engine {
class Transform;
}

namespace Slime {

class ITrackable {
public:
    virtual ~ITrackable() = default;

    virtual Engine::Transform* TF() const = 0;
    virtual int Level() const = 0;

protected:
    ITrackable() = default;
    ITrackable(const ITrackable&) = default;
    ITrackable& operator=(const ITrackable&) = default;
};

}  // namespace Slime
