/*
 * Mirrors the engine's audio sources into OpenAL once per Sync(). The listener is placed first,
 * then each source's voice, found by the source's id, gets its clip, placement, play state and
 * one-shots. Voices whose source is no longer listed are freed, and after them the buffers of
 * expired clips, because OpenAL will not delete a buffer that is still attached. A voice remembers
 * the last command and position serial it was given, which is how later passes tell what changed.
 * Without a context no voices are ever made.
 */
#include "engine/platform/desktop/OpenAlAudio.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/platform/desktop/Pcm16.h"
#include "engine/render/Camera.h"

namespace Corvel::Desktop {

namespace {

// A spatial blend at or above this places the sound at its object.
constexpr float kPlacedFromBlend = 0.5f;
constexpr float kMinReferenceDistance = 0.01f;

// OpenAL is right-handed; the world is left-handed with z forward.
void ToAl(Vector3 v, ALfloat out[3]) {
  // Flipping z changes the handedness: forward (0, 0, 1) becomes (0, 0, -1), the way an OpenAL
  // listener faces by default.
  out[0] = v.x;
  out[1] = v.y;
  out[2] = -v.z;
}

// Looks for an ALSA playback node first, such as pcmC0D0p (capture nodes end in c), then for a
// PulseAudio or PipeWire server. The error code keeps a missing directory from throwing; the loop
// then simply has no entries.
bool HasSoundOutput() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", error)) {
    std::string name = entry.path().filename().string();
    if (name.rfind("pcmC", 0) == 0 && name.back() == 'p') return true;
  }
  if (std::getenv("PULSE_SERVER")) return true;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
    std::filesystem::path dir(runtime);
    if (std::filesystem::exists(dir / "pulse" / "native", error) || std::filesystem::exists(dir / "pipewire-0", error)) {
      return true;
    }
  }
  return false;
}

StreamLoop LoopOf(const AudioSource& source) { return source.Loop() ? StreamLoop::Yes : StreamLoop::No; }

} // namespace

void OpenAlAudio::ChooseDriver() {
  if (const char* drivers = std::getenv("ALSOFT_DRIVERS"); drivers && *drivers) return;
  if (HasSoundOutput()) return;
  setenv("ALSOFT_DRIVERS", "null", 0);
  Log::Info("Audio: this machine has no sound output; sounds play silently");
}

OpenAlAudio::OpenAlAudio() {
  ChooseDriver();
  _device = alcOpenDevice(nullptr);
  if (_device) _context = alcCreateContext(_device, nullptr);
  if (!_context || !alcMakeContextCurrent(_context)) {
    Log::Warning("Audio: no sound device could be opened; the game stays silent");
    if (_context) alcDestroyContext(_context);
    if (_device) alcCloseDevice(_device);
    // A null context is what the other methods test for, so a half-opened device is closed and
    // both pointers are cleared.
    _context = nullptr;
    _device = nullptr;
    return;
  }
  const ALCchar* name = alcGetString(_device, ALC_DEVICE_SPECIFIER);
  _deviceName = name ? name : "";
  // Gain is full up to the reference distance and falls in a straight line to the maximum; Place()
  // sets both distances for each source.
  alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
}

OpenAlAudio::~OpenAlAudio() {
  if (!_context) return;
  // Sources go before the buffers they use, and the context is released before it is destroyed and
  // its device closed.
  for (auto& [id, voice] : _voices) FreeVoice(voice);
  _voices.clear();
  for (auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer.id);
  _buffers.clear();
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(_context);
  alcCloseDevice(_device);
}

void OpenAlAudio::Sync(const std::vector<AudioSource*>& sources) {
  if (!_context) return;
  SyncListener();
  // Flags are cleared here and set again for each listed source; a voice still unflagged
  // afterwards has lost its source and is removed.
  for (auto& [id, voice] : _voices) voice.seen = false;
  for (const AudioSource* source : sources) {
    Voice& voice = _voices[source->Id()];
    if (!voice.source) alGenSources(1, &voice.source);
    voice.seen = true;
    SyncVoice(voice, *source);
  }
  for (auto it = _voices.begin(); it != _voices.end();) {
    if (it->second.seen) {
      ++it;
      continue;
    }
    FreeVoice(it->second);
    it = _voices.erase(it);
  }
  FreeUnusedBuffers();
}

void OpenAlAudio::SyncListener() {
  const Camera* camera = Camera::Main();
  // Without a main camera the listener stays where it last was.
  if (!camera) return;
  const Transform* t = camera->GetTransform();
  ALfloat position[3];
  ToAl(t->Position(), position);
  // OpenAL takes the orientation as six floats, the forward vector and then the up vector.
  ALfloat orientation[6];
  ToAl(t->Forward(), orientation);
  ToAl(t->Up(), orientation + 3);
  alListenerfv(AL_POSITION, position);
  alListenerfv(AL_ORIENTATION, orientation);
}

void OpenAlAudio::SyncVoice(Voice& voice, const AudioSource& source) {
  // The clip comes first: attaching stops the voice, and the play state below then starts it again
  // if the source is playing.
  if (voice.clip != source.Clip()) AttachClip(voice, source);
  Place(voice.source, source, source.Volume());
  // A stream loops by reading on into the clip's start, not by replaying its queue.
  alSourcei(voice.source, AL_LOOPING, source.Loop() && !voice.stream ? AL_TRUE : AL_FALSE);
  SyncPlayState(voice, source);
  SyncOneShots(voice, source);
}

// Only what the model changed is sent, so a clip that ended in OpenAL a
// moment before the model noticed is not started again.
void OpenAlAudio::SyncPlayState(Voice& voice, const AudioSource& source) {
  if (!voice.clip) return;
  // A changed serial means the model's position has to be sent again. Otherwise OpenAL runs on by
  // itself, as writing the time every frame would make the sound stutter.
  if (voice.serial != source.PositionSerial()) Seek(voice, source);
  // A pitch of 0 holds the sound still, which OpenAL can only do by pausing.
  bool holding = source.IsPaused() || source.Pitch() <= 0;
  if (source.IsClipPlaying() && !holding) {
    Resume(voice, source);
  } else if (source.IsClipPlaying()) {
    // A voice that was never started is not paused; it stays stopped until the hold ends and
    // Resume() plays it.
    if (voice.command == Command::Playing) {
      alSourcePause(voice.source);
      voice.command = Command::Paused;
    }
  } else if (voice.command != Command::Stopped) {
    alSourceStop(voice.source);
    voice.command = Command::Stopped;
  }
}

void OpenAlAudio::AttachClip(Voice& voice, const AudioSource& source) {
  // OpenAL refuses a new buffer on a playing or paused source, so the voice is stopped before its
  // old stream and buffer are dropped.
  alSourceStop(voice.source);
  voice.stream.reset();
  alSourcei(voice.source, AL_BUFFER, 0);
  voice.clip = source.Clip();
  if (voice.clip && voice.clip->IsStreamed()) {
    voice.stream = std::make_unique<OpenAlStream>(*voice.clip, voice.source);
  } else if (voice.clip) {
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(BufferFor(voice.clip)));
  }
  voice.command = Command::Stopped;
}

// Leaves the voice stopped at the new position, so that the same pass starts it again. For a clip
// in memory playing at 12 s and moved to 30 s, the source is rewound, gets the offset 30, and
// Resume() then plays from there.
void OpenAlAudio::Seek(Voice& voice, const AudioSource& source) {
  voice.serial = source.PositionSerial();
  if (voice.stream) {
    voice.stream->Seek(source.Time(), LoopOf(source));
  } else {
    alSourceRewind(voice.source);
    alSourcef(voice.source, AL_SEC_OFFSET, source.Time());
  }
  voice.command = Command::Stopped;
}

// A stream is topped up every frame it plays; one that ran dry in a stall
// longer than its ring stopped by itself and starts again.
void OpenAlAudio::Resume(Voice& voice, const AudioSource& source) {
  bool ranDry = voice.stream && voice.command == Command::Playing && voice.stream->Refill(LoopOf(source));
  if (voice.command != Command::Playing || ranDry) alSourcePlay(voice.source);
  voice.command = Command::Playing;
}

// Matches the voices to the model's one-shots by id: those whose shot is gone are deleted, new
// shots get a source, and the rest are updated.
void OpenAlAudio::SyncOneShots(Voice& voice, const AudioSource& source) {
  bool holding = source.IsPaused() || source.Pitch() <= 0;
  for (auto& [id, alSource] : voice.oneShots) {
    const auto& shots = source.OneShots();
    bool live = std::any_of(shots.begin(), shots.end(), [id = id](const AudioOneShot& s) { return s.id == id; });
    if (!live) {
      alSourceStop(alSource);
      alDeleteSources(1, &alSource);
      // Zero marks the entry for the erase below, since erasing inside this loop would invalidate
      // its iterator.
      alSource = 0;
    }
  }
  std::erase_if(voice.oneShots, [](const auto& entry) { return entry.second == 0; });
  for (const AudioOneShot& shot : source.OneShots()) {
    if (!shot.clip) continue;
    auto [entry, isNew] = voice.oneShots.try_emplace(shot.id, 0);
    ALuint& alSource = entry->second;
    if (isNew) {
      alGenSources(1, &alSource);
      alSourcei(alSource, AL_BUFFER, static_cast<ALint>(BufferFor(shot.clip)));
      // A shot whose time has already advanced when it is first seen starts partway in.
      alSourcef(alSource, AL_SEC_OFFSET, shot.time);
    }
    // The shot's scale multiplies the source's volume: 0.8 with a scale of 0.5 gives a gain of
    // 0.4.
    Place(alSource, source, source.Volume() * shot.volumeScale);
    ALint state = AL_INITIAL;
    alGetSourcei(alSource, AL_SOURCE_STATE, &state);
    if (holding && state == AL_PLAYING) alSourcePause(alSource);
    // A stopped shot has played to its end and is left alone, even while the model still lists it.
    if (!holding && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(alSource);
  }
}

void OpenAlAudio::Place(ALuint alSource, const AudioSource& source, float gain) const {
  alSourcef(alSource, AL_GAIN, source.Mute() ? 0.0f : gain);
  // OpenAL accepts only a pitch above zero; sources at 0 or below are held by pausing instead.
  alSourcef(alSource, AL_PITCH, std::max(source.Pitch(), 0.01f));
  if (source.SpatialBlend() >= kPlacedFromBlend && source.Owner()) {
    ALfloat position[3];
    ToAl(source.GetTransform()->Position(), position);
    alSourcei(alSource, AL_SOURCE_RELATIVE, AL_FALSE);
    alSourcefv(alSource, AL_POSITION, position);
    // With a minimum of 2 and a maximum of 10, a sound 6 away plays at half its gain.
    alSourcef(alSource, AL_REFERENCE_DISTANCE, std::max(source.MinDistance(), kMinReferenceDistance));
    alSourcef(alSource, AL_MAX_DISTANCE, std::max(source.MaxDistance(), source.MinDistance()));
    alSourcef(alSource, AL_ROLLOFF_FACTOR, 1.0f);
  } else {
    const ALfloat atListener[3] = {0, 0, 0};
    // A position relative to the listener, at zero and without rolloff, sounds the same wherever
    // the camera is.
    alSourcei(alSource, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcefv(alSource, AL_POSITION, atListener);
    alSourcef(alSource, AL_ROLLOFF_FACTOR, 0.0f);
  }
}

ALuint OpenAlAudio::BufferFor(const std::shared_ptr<AudioClip>& clip) {
  Buffer& buffer = _buffers[clip.get()];
  // The key is a bare address, which a new clip may reuse after the old one is freed; the weak
  // pointer tells them apart, and a stale buffer is replaced.
  if (buffer.id && buffer.clip.lock() == clip) return buffer.id;
  if (buffer.id) alDeleteBuffers(1, &buffer.id);
  ALenum format = AL_FORMAT_MONO16;
  std::vector<ALshort> pcm = ToPcm16(clip->Samples(), clip->Channels(), format);
  alGenBuffers(1, &buffer.id);
  // OpenAL copies the samples, so the converted vector may go when this method returns.
  alBufferData(buffer.id, format, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(ALshort)), clip->Frequency());
  buffer.clip = clip;
  return buffer.id;
}

void OpenAlAudio::FreeVoice(Voice& voice) {
  for (auto& [id, alSource] : voice.oneShots) {
    alSourceStop(alSource);
    alDeleteSources(1, &alSource);
  }
  voice.oneShots.clear();
  alSourceStop(voice.source);
  // The stream was given this source's id, so it goes while the source still exists.
  voice.stream.reset();
  alDeleteSources(1, &voice.source);
  voice.source = 0;
}

// A clip no source holds any more is gone from the store too; its buffer goes.
void OpenAlAudio::FreeUnusedBuffers() {
  for (auto it = _buffers.begin(); it != _buffers.end();) {
    // A voice shares ownership of its attached clip, so that clip cannot expire while the voice
    // holds it.
    if (!it->second.clip.expired()) {
      ++it;
      continue;
    }
    alDeleteBuffers(1, &it->second.id);
    it = _buffers.erase(it);
  }
}

float OpenAlAudio::VoicePosition(const AudioSource& source) const {
  auto it = _voices.find(source.Id());
  if (!_context || it == _voices.end()) return -1.0f;
  // A stream reports its own position, because OpenAL's offset counts only within the buffers now
  // queued.
  if (it->second.stream) return it->second.stream->Position();
  ALfloat seconds = 0;
  alGetSourcef(it->second.source, AL_SEC_OFFSET, &seconds);
  return seconds;
}

bool OpenAlAudio::IsVoicePlaying(const AudioSource& source) const {
  auto it = _voices.find(source.Id());
  if (!_context || it == _voices.end()) return false;
  ALint state = AL_STOPPED;
  // Asks OpenAL rather than the last command, which still says playing after a clip has ended by
  // itself.
  alGetSourcei(it->second.source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

// Paused shots count too, and a finished one counts until a Sync() finds it gone from its source.
std::size_t OpenAlAudio::OneShotVoiceCount() const {
  std::size_t count = 0;
  for (const auto& [id, voice] : _voices) count += voice.oneShots.size();
  return count;
}

bool OpenAlAudio::IsVoiceStreamed(const AudioSource& source) const {
  auto it = _voices.find(source.Id());
  return it != _voices.end() && it->second.stream != nullptr;
}

} // namespace Corvel::Desktop
