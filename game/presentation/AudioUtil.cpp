/*
 * Turns sound effect types into asset paths and hands them to the audio manager. One name table
 * serves text output, parsing, listing and path building, while the finished paths are cached in
 * the engine instance's services.
 */
#include "game/presentation/AudioUtil.h"

#include <array>
#include <iterator>

#include "engine/core/EnumText.h"
#include "engine/core/Runtime.h"
#include "studio/core/audio/AudioManager.h"

namespace Slime {

namespace {
using ESFXType = AudioUtil::ESFXType;
// A new enumerator needs a row here to be parsed, listed and given a path by name. EnumValues
// returns the types in row order.
constexpr std::pair<ESFXType, std::string_view> kNames[] = {
    {ESFXType::Unknown, "Unknown"},
    {ESFXType::EatSound, "EatSound"},
    {ESFXType::AbsorbSound, "AbsorbSound"},
    {ESFXType::PressDown, "PressDown"},
    {ESFXType::Cat, "Cat"},
    {ESFXType::Dog, "Dog"},
    {ESFXType::Mouse, "Mouse"},
    {ESFXType::SpeedUp, "SpeedUp"},
    {ESFXType::TimeUp, "TimeUp"},
    {ESFXType::ExpUp, "ExpUp"},
    {ESFXType::LevelUp, "LevelUp"},
    {ESFXType::Impact_Ground_01, "Impact_Ground_01"},
    {ESFXType::Woosh_Cloth_01, "Woosh_Cloth_01"},
    {ESFXType::Pop_01, "Pop_01"},
    {ESFXType::Swing_03, "Swing_03"},
    {ESFXType::Complete, "Complete"},
    {ESFXType::Obtain_Currency, "Obtain_Currency"},
};
}  // namespace

std::string_view ToString(AudioUtil::ESFXType type) { return Engine::EnumText::Name(kNames, type); }
bool Parse(std::string_view text, AudioUtil::ESFXType& out) { return Engine::EnumText::Value(kNames, text, out); }

std::span<const AudioUtil::ESFXType> EnumValues(AudioUtil::ESFXType) {
    // Static storage keeps the returned span valid after the call.
    static constexpr auto values = [] {
        std::array<ESFXType, std::size(kNames)> v{};
        for (std::size_t i = 0; i < v.size(); ++i) v[i] = kNames[i].first;
        return v;
    }();
    return values;
}

// The returned reference survives later insertions, since std::map does not move its elements.
const std::string& AudioUtil::PathOf(ESFXType type) {
    auto& paths = Engine::Runtime::Current().Services().Get<SfxPaths>().paths;
    auto it = paths.find(type);
    if (it == paths.end()) {
        std::string name(ToString(type));
        // A type for which the table yields no name falls back to its number, so a value of 42
        // becomes "Sounds/42".
        if (name.empty()) name = std::to_string(static_cast<std::int32_t>(type));
        it = paths.emplace(type, std::string(SOUND_SAVED_PATH) + name).first;
    }
    return it->second;
}

std::size_t AudioUtil::CachedPathCount() { return Engine::Runtime::Current().Services().Get<SfxPaths>().paths.size(); }

void AudioUtil::PlaySFX(ESFXType type, float volume, float pitch, bool loop) {
    Quillfern::Core::Audio::AudioManager::PlaySFX(PathOf(type), volume, pitch, loop);
}

}  // namespace Slime
