/*
 * A play is judged by comparing the live source with the clip remembered at construction, so a
 * source reused for another clip counts as ended, and Stop makes that same test before touching
 * the source.
 */
#include "studio/core/audio/AudioPlayInfo.h"

#include "engine/core/Time.h"

namespace Quillfern::Core::Audio {

AudioPlayInfo::AudioPlayInfo(Engine::AudioSource* source, float finishAt)
    : _source(source), _clip(source ? source->clip() : nullptr), _finishAt(finishAt) {}

bool AudioPlayInfo::IsPlaying() const {
    Engine::AudioSource* source = _source.get();
    if (!source || !_clip || source->clip() != _clip.get()) return false;
    // The end time is inclusive: with _finishAt 5, time 5 can still be playing but 5.1 is not,
    // whatever the source reports.
    return source->isPlaying() && Engine::Time::time() <= _finishAt;
}

void AudioPlayInfo::Stop() {
    if (!IsPlaying()) return;
    _source->Stop();
    _source->SetClip(nullptr);
}

bool AudioPlayInfo::operator==(const AudioPlayInfo& other) const {
    return _source == other._source && _clip == other._clip && _finishAt == other._finishAt;
}

}  // namespace Quillfern::Core::Audio
