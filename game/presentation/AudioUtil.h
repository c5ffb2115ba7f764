// AudioUtil: the game's short sound effects by name. Each effect is the asset "Sounds/" + its
// enumerator name, played through the studio's audio manager, which loads and caches the clip.
//
//   Slime::AudioUtil::PlaySFX(Slime::AudioUtil::ESFXType::LevelUp, 1, 1, false);   // Sounds/LevelUp
//
// A missing sound file plays nothing; the audio manager logs one warning for each such play.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace Slime {

class AudioUtil {
public:
    enum class ESFXType : std::int32_t {
        Unknown = 0,
        EatSound = 1,
        AbsorbSound = 2,
        PressDown = 3,
        Cat = 4,
        Dog = 5,
        Mouse = 6,
        SpeedUp = 7,
        TimeUp = 8,
        ExpUp = 9,
        LevelUp = 10,
        Impact_Ground_01 = 100,
        Woosh_Cloth_01 = 101,
        Pop_01 = 102,
        Swing_03 = 103,
        Complete = 104,
        Obtain_Currency = 105,
    };

    static constexpr std::string_view SOUND_SAVED_PATH = "Sounds/";

    static void PlaySFX(ESFXType type, float volume, float pitch, bool loop);

    // The asset path of a sound effect, built on first use and kept for the engine instance.
    static const std::string& PathOf(ESFXType type);
    // How many paths have been built so far (a second play of a type builds none).
    static std::size_t CachedPathCount();

private:
    // sfxPaths, kept in the engine instance's services.
    struct SfxPaths {
        std::map<ESFXType, std::string> paths;
    };
};

std::string_view ToString(AudioUtil::ESFXType type);
bool Parse(std::string_view text, AudioUtil::ESFXType& out);
std::span<const AudioUtil::ESFXType> EnumValues(AudioUtil::ESFXType);

}  // namespace Slime
