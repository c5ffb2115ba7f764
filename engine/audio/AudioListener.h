// AudioListener: the ears of the scene; sources are placed and attenuated relative to it. One
// listener is heard at a time: the earliest enabled one still enabled (a warning is logged when a
// second one is enabled). Without a listener nothing is heard, though sources still play.
//
// volume and pause are global: volume scales every sound, pause holds every source that does not
// ignore listener pause.
#pragma once

#include "engine/core/Component.h"

namespace Engine {

class AudioListener : public Component {
public:
    static float volume();
    static void SetVolume(float volume);
    static bool pause();
    static void SetPause(bool pause);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
