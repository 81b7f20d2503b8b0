#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflection/TypeBuilder.h"

namespace Corvel {

// Templates name the clip by its resource path; the play controls are
// methods so that layouts can wire buttons to them.
void RegisterAudioTypes() {
  TypeRegistry::Instance()
      .Register<AudioSource>("AudioSource")
      .Property("clip", &AudioSource::ClipPath, &AudioSource::SetClipPath)
      .Property("loop", &AudioSource::Loop, &AudioSource::SetLoop)
      .Property("volume", &AudioSource::Volume, &AudioSource::SetVolume)
      .Property("pitch", &AudioSource::Pitch, &AudioSource::SetPitch)
      .Property("mute", &AudioSource::Mute, &AudioSource::SetMute)
      .Property("playOnAwake", &AudioSource::PlayOnAwake, &AudioSource::SetPlayOnAwake)
      .Property("spatialBlend", &AudioSource::SpatialBlend, &AudioSource::SetSpatialBlend)
      .Property("minDistance", &AudioSource::MinDistance, &AudioSource::SetMinDistance)
      .Property("maxDistance", &AudioSource::MaxDistance, &AudioSource::SetMaxDistance)
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop)
      .Method("Pause", &AudioSource::Pause)
      .Method("UnPause", &AudioSource::UnPause);
}

} // namespace Corvel
