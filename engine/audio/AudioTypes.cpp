/*
 * Ties each audio component type to the name under which serialized content refers to it.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/serialize/TypeRegistry.h"

namespace Engine {

void RegisterAudioTypes(TypeRegistry& types) {
    types.Register<AudioSource>("AudioSource");
    types.Register<AudioListener>("AudioListener");
}

}  // namespace Engine
