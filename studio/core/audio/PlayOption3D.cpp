/*
 * Provides default placement values, compares options field by field and writes them to a source.
 */
#include "studio/core/audio/PlayOption3D.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"

namespace Quillfern::Core::Audio {

PlayOption3D PlayOption3D::Default() {
    PlayOption3D option;
    option.WorldPosition = Engine::Vector3::zero();
    option.SpatialBlend = 0;
    option.DopplerLevel = 1;
    option.Spread = 0;
    option.RolloffMode = Engine::AudioRolloffMode::Logarithmic;
    option.MinDistance = 1;
    option.MaxDistance = 500;
    return option;
}

// Comparison is exact, with no tolerance. An option equals Empty() only while every field has its
// initial value: setting just SpatialBlend to 1 makes it differ, yet leaves MaxDistance at 0
// rather than the 500 of Default().
bool PlayOption3D::operator==(const PlayOption3D& other) const {
    return WorldPosition.x == other.WorldPosition.x && WorldPosition.y == other.WorldPosition.y &&
           WorldPosition.z == other.WorldPosition.z && SpatialBlend == other.SpatialBlend &&
           DopplerLevel == other.DopplerLevel && Spread == other.Spread && RolloffMode == other.RolloffMode &&
           MinDistance == other.MinDistance && MaxDistance == other.MaxDistance;
}

// Every field is written, so a reused source keeps none of these settings from an earlier option.
void PlayOption3D::ApplyOption(Engine::AudioSource& source) const {
    source.transform().SetPosition(WorldPosition);
    source.SetSpatialBlend(SpatialBlend);
    source.SetDopplerLevel(DopplerLevel);
    source.SetSpread(static_cast<float>(Spread));
    source.SetRolloffMode(RolloffMode);
    source.SetMinDistance(MinDistance);
    source.SetMaxDistance(MaxDistance);
}

}  // namespace Quillfern::Core::Audio
