// PlayOption3D: how a sound effect is placed in the world. Empty() stands for "no option given"
// and is replaced by Default(): a 2D sound with the engine's usual distance settings.
//
//   PlayOption3D option = PlayOption3D::Default();
//   option.WorldPosition = hit; option.SpatialBlend = 1;
//   AudioManager::PlaySFX("Sounds/Impact_Ground_01", 1, 1, false, 0, option);
#pragma once

#include "engine/audio/AudioRolloffMode.h"
#include "engine/math/Vector3.h"

namespace Engine {
class AudioSource;
}

namespace Quillfern::Core::Audio {

class PlayOption3D {
public:
    Engine::Vector3 WorldPosition;
    float SpatialBlend = 0;
    float DopplerLevel = 0;
    int Spread = 0;
    Engine::AudioRolloffMode RolloffMode = Engine::AudioRolloffMode::Logarithmic;
    float MinDistance = 0;
    float MaxDistance = 0;

    static PlayOption3D Empty() { return {}; }
    static PlayOption3D Default();

    bool operator==(const PlayOption3D& other) const;

    // Copies the values into the source and moves its object to WorldPosition.
    void ApplyOption(Engine::AudioSource& source) const;
};

}  // namespace Quillfern::Core::Audio
