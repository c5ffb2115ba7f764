// AudioTypes: registers the audio components content can name ("AudioSource", "AudioListener").
// The Runtime calls it for every engine instance.
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterAudioTypes(TypeRegistry& types);

}  // namespace Engine
