/*
 * Plays voices on OpenAL sources kept in a growing list of slots, where a voice handle is simply
 * the slot's index. Start finds or uploads the clip's buffer, takes a free slot, applies the mix
 * and plays; Update reapplies the mix and follows the pause flag; Stop frees the slot for reuse.
 * OpenAL calls act on the process's current context, so BeginFrame must make this backend's
 * context current before a frame's other calls. Buffers are keyed by clip address, so ReleaseClip
 * has to run before a clip goes away.
 */
#include "engine/audio/OpenALAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"

namespace Engine {

namespace {

// In units per second, so mix velocities must use the same length unit as positions for Doppler to
// come out right.
constexpr float kSpeedOfSound = 343.3f;
// OpenAL takes no zero or negative pitch; a stalled (pitch 0) sound is held just above it.
constexpr float kMinimumPitch = 0.001f;

// The listener frame is left-handed (z forward); OpenAL's is right-handed with -z forward.
void ToOpenAL(const Vector3& v, ALfloat out[3]) {
    // Negating z alone switches handedness: (1, 2, 3) becomes (1, 2, -3), still three units ahead
    // of the listener.
    out[0] = v.x;
    out[1] = v.y;
    out[2] = -v.z;
}

}  // namespace

void OpenALAudioBackend::ContextDestroyer::operator()(ALCcontext* context) const {
    // A context must not be current while it is destroyed; one made current by another engine
    // instance is left alone.
    if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

std::unique_ptr<OpenALAudioBackend> OpenALAudioBackend::Open() {
    Device device(alcOpenDevice(nullptr));
    if (!device) return nullptr;
    Context context(alcCreateContext(device.get(), nullptr));
    // On failure the locals unwind in reverse order, so the context goes before the device it was
    // created on.
    if (!context || !alcMakeContextCurrent(context.get())) return nullptr;
    return std::make_unique<OpenALAudioBackend>(Passkey{}, std::move(device), std::move(context));
}

OpenALAudioBackend::OpenALAudioBackend(Passkey, Device device, Context context)
    : _device(std::move(device)), _context(std::move(context)) {
    // These set state on the current context, which Open has just made current.
    alDistanceModel(AL_NONE);
    alSpeedOfSound(kSpeedOfSound);
    alDopplerFactor(1.0f);
}

OpenALAudioBackend::~OpenALAudioBackend() {
    alcMakeContextCurrent(_context.get());
    // Sources go before buffers, because OpenAL refuses to delete a buffer still attached to a
    // source. The context and then the device follow as members, in reverse order of declaration.
    for (Slot& slot : _slots) {
        alSourceStop(slot.source);
        alSourcei(slot.source, AL_BUFFER, 0);
        alDeleteSources(1, &slot.source);
    }
    for (auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
}

void OpenALAudioBackend::BeginFrame() {
    // Another engine instance of the process may have made its own context current.
    if (alcGetCurrentContext() != _context.get()) alcMakeContextCurrent(_context.get());
}

// Returns 0 for a clip that cannot be played. The failure is remembered, so later plays neither
// decode nor warn again until ReleaseClip forgets the clip.
ALuint OpenALAudioBackend::BufferFor(AudioClip& clip) {
    if (auto it = _buffers.find(&clip); it != _buffers.end()) return it->second;
    if (_unplayable.count(&clip)) return 0;
    auto unplayable = [&](const std::string& why) {
        _unplayable.insert(&clip);
        Debug::LogWarning("[Audio] clip '" + clip.name() + "' cannot be played: " + why);
        return ALuint{0};
    };
    if (clip.channels() > 2) return unplayable(std::to_string(clip.channels()) + " channels (mono or stereo only)");
    if (!clip.LoadAudioData()) return unplayable("its samples cannot be decoded");
    if (clip.pcm().empty()) return unplayable("it has no samples");
    ALuint buffer = 0;
    // Clears any older error, so the check below reports only on this upload.
    alGetError();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, clip.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip.pcm().data(),
                 static_cast<ALsizei>(clip.pcm().size() * sizeof(int16_t)), clip.frequency());
    if (alGetError() != AL_NO_ERROR) {
        // If no buffer was generated the name is still 0, which OpenAL ignores on deletion.
        alDeleteBuffers(1, &buffer);
        return unplayable("the device refused its samples");
    }
    _buffers.emplace(&clip, buffer);
    return buffer;
}

// Slots are never erased, so indexes stay valid as the list grows. A freed index is handed out
// again, so callers must drop a handle once they stop it.
OpenALAudioBackend::Slot* OpenALAudioBackend::SlotOf(Voice voice) {
    if (voice < 0 || static_cast<size_t>(voice) >= _slots.size()) return nullptr;
    Slot& slot = _slots[static_cast<size_t>(voice)];
    return slot.clip ? &slot : nullptr;
}

const OpenALAudioBackend::Slot* OpenALAudioBackend::SlotOf(Voice voice) const {
    return const_cast<OpenALAudioBackend*>(this)->SlotOf(voice);
}

AudioBackend::Voice OpenALAudioBackend::Start(AudioClip& clip, double offset, const Mix& mix) {
    const ALuint buffer = BufferFor(clip);
    if (!buffer) return kNoVoice;
    // A sound that ends by itself keeps its slot; only Stop or ReleaseClip makes it free.
    auto free = std::find_if(_slots.begin(), _slots.end(), [](const Slot& s) { return s.clip == nullptr; });
    if (free == _slots.end()) {
        ALuint source = 0;
        alGetError();
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) {
            // The device's voices are all taken: the sound goes unheard, its state runs on.
            if (!_warnedNoSource) Debug::LogWarning("[Audio] OpenAL has no free source; further sounds are silent");
            _warnedNoSource = true;
            return kNoVoice;
        }
        _slots.push_back({source, nullptr});
        // push_back may have moved the storage, so the iterator is taken afresh.
        free = _slots.end() - 1;
    }
    free->clip = &clip;
    const ALuint source = free->source;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    // Positions are offsets from the listener, and zero rolloff leaves loudness to the mix gain
    // alone.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    Apply(source, mix);
    alSourcef(source, AL_SEC_OFFSET, static_cast<ALfloat>(offset));
    alSourcePlay(source);
    // Played first and then paused, so the source is in AL_PAUSED, the one state from which Update
    // resumes it.
    if (mix.paused) alSourcePause(source);
    return static_cast<Voice>(free - _slots.begin());
}

void OpenALAudioBackend::Apply(ALuint source, const Mix& mix) {
    alSourcef(source, AL_GAIN, std::max(mix.gain, 0.0f));
    // The sign is dropped, so -1.5 plays forwards at 1.5, and 0 becomes 0.001.
    alSourcef(source, AL_PITCH, std::max(std::fabs(mix.pitch), kMinimumPitch));
    alSourcei(source, AL_LOOPING, mix.loop ? AL_TRUE : AL_FALSE);
    ALfloat position[3] = {0, 0, 0};
    ALfloat velocity[3] = {0, 0, 0};
    // Sounds that are not positional get zeros written explicitly, since a reused source would
    // otherwise keep its previous place and velocity.
    if (mix.positional) {
        ToOpenAL(mix.position, position);
        ToOpenAL(mix.velocity, velocity);
    }
    alSourcefv(source, AL_POSITION, position);
    alSourcefv(source, AL_VELOCITY, velocity);
}

void OpenALAudioBackend::Update(Voice voice, const Mix& mix) {
    Slot* slot = SlotOf(voice);
    if (!slot) return;
    Apply(slot->source, mix);
    ALint state = AL_STOPPED;
    alGetSourcei(slot->source, AL_SOURCE_STATE, &state);
    if (mix.paused && state == AL_PLAYING) alSourcePause(slot->source);
    // A source that has played to its end is AL_STOPPED and is deliberately not restarted here.
    if (!mix.paused && state == AL_PAUSED) alSourcePlay(slot->source);
}

void OpenALAudioBackend::Seek(Voice voice, double offset) {
    if (Slot* slot = SlotOf(voice)) alSourcef(slot->source, AL_SEC_OFFSET, static_cast<ALfloat>(offset));
}

void OpenALAudioBackend::Release(Slot& slot) {
    alSourceStop(slot.source);
    // The source must be stopped first, as OpenAL rejects a buffer change while it is playing or
    // paused.
    alSourcei(slot.source, AL_BUFFER, 0);
    slot.clip = nullptr;
}

void OpenALAudioBackend::Stop(Voice voice) {
    if (Slot* slot = SlotOf(voice)) Release(*slot);
}

void OpenALAudioBackend::SetListenerGain(float gain) { alListenerf(AL_GAIN, std::max(gain, 0.0f)); }

void OpenALAudioBackend::ReleaseClip(const AudioClip& clip) {
    // Every slot using the clip is detached first, or the buffer could not be deleted.
    for (Slot& slot : _slots)
        if (slot.clip == &clip) Release(slot);
    if (auto it = _buffers.find(&clip); it != _buffers.end()) {
        alDeleteBuffers(1, &it->second);
        _buffers.erase(it);
    }
    // A clip later allocated at the same address then gets its own attempt.
    _unplayable.erase(&clip);
}

AudioBackend::DeviceState OpenALAudioBackend::StateOf(Voice voice) const {
    const Slot* slot = SlotOf(voice);
    if (!slot) return DeviceState::Stopped;
    ALint state = AL_STOPPED;
    alGetSourcei(slot->source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) return DeviceState::Playing;
    if (state == AL_PAUSED) return DeviceState::Paused;
    return DeviceState::Stopped;
}

}  // namespace Engine
