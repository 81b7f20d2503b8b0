/*
 * Keeps the play state of each source and moves it on once per frame. Play, Stop, SetTime and
 * SetClip change the position at once and raise the serial; LateUpdate then passes pitch-scaled
 * time to Advance, which moves the clip and the one-shots separately. Both skip the frame they
 * were started in. Constructor and destructor keep a shared list of sources, which All filters.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace Corvel {

namespace {

std::vector<AudioSource*>& LiveSources() {
  static std::vector<AudioSource*> sources;
  return sources;
}

std::uint64_t NextId() {
  static std::uint64_t next = 0;
  return ++next;
}

// Inside AudioSource, Time() is the play position; this is the game clock.
std::uint64_t CurrentFrame() { return Corvel::Time::frameCount(); }

} // namespace

AudioSource::AudioSource() : _id(NextId()) { LiveSources().push_back(this); }

AudioSource::~AudioSource() { std::erase(LiveSources(), this); }

// A source torn down this frame keeps its memory until the world frees it;
// it is no longer one to hear.
std::vector<AudioSource*> AudioSource::All() {
  std::vector<AudioSource*> live;
  for (AudioSource* source : LiveSources()) {
    if (!source->IsTornDown()) live.push_back(source);
  }
  return live;
}

// ----- settings

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  // Setting the same clip again neither stops nor rewinds it.
  if (clip == _clip) return;
  _clip = std::move(clip);
  _playing = false;
  _time = 0;
  _seekPending = false;
  ++_positionSerial;
}

std::string AudioSource::ClipPath() const { return _clip ? _clip->ResourcePath() : std::string(); }

void AudioSource::SetClipPath(const std::string& path) {
  SetClip(path.empty() ? nullptr : Resources::Load<AudioClip>(path));
}

void AudioSource::SetVolume(float volume) { _volume = std::clamp(volume, 0.0f, 1.0f); }
void AudioSource::SetPitch(float pitch) { _pitch = std::max(pitch, 0.0f); }
void AudioSource::SetSpatialBlend(float blend) { _spatialBlend = std::clamp(blend, 0.0f, 1.0f); }
void AudioSource::SetMinDistance(float distance) { _minDistance = std::max(distance, 0.0f); }
void AudioSource::SetMaxDistance(float distance) { _maxDistance = std::max(distance, 0.0f); }

// ----- playing

void AudioSource::Play() {
  if (!_clip) return;
  // After SetTime(3), the first Play starts at 3 seconds and uses up the pending seek, so a second
  // Play starts at 0.
  if (!_seekPending) _time = 0;
  _seekPending = false;
  _playing = true;
  _paused = false;
  _playFrame = CurrentFrame();
  ++_positionSerial;
}

void AudioSource::Stop() {
  _playing = false;
  _paused = false;
  _time = 0;
  _seekPending = false;
  _oneShots.clear();
  ++_positionSerial;
}

void AudioSource::Pause() {
  // A silent source does not become paused, so a one-shot started later is not held back.
  if (IsPlaying()) _paused = true;
}

void AudioSource::UnPause() { _paused = false; }

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip) {
    Log::Warning("AudioSource.PlayOneShot on '{0}': no clip to play", Owner() ? Name() : std::string());
    return;
  }
  static std::uint64_t nextOneShot = 0;
  _oneShots.push_back(AudioOneShot{std::move(clip), volumeScale, 0, ++nextOneShot, CurrentFrame()});
}

void AudioSource::SetTime(float seconds) {
  if (!_clip) return;
  _time = std::clamp(seconds, 0.0f, _clip->Length());
  _seekPending = true;
  ++_positionSerial;
}

bool AudioSource::IsPlaying() const { return !_paused && (_playing || !_oneShots.empty()); }

// ----- hooks

void AudioSource::OnEnable() {
  if (_playOnAwake && _clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

// After the updates, so that whatever the frame's behaviours set (pitch,
// position, a new clip) is what this frame's advance uses.
void AudioSource::LateUpdate() { Advance(Corvel::Time::deltaTime() * _pitch, CurrentFrame()); }

// The pitch is already in `seconds`, so it speeds up one-shots as well as the clip.
void AudioSource::Advance(float seconds, std::uint64_t frame) {
  if (_paused) return;
  if (_playing && frame != _playFrame) AdvanceClip(seconds);
  AdvanceOneShots(seconds, frame);
}

void AudioSource::AdvanceClip(float seconds) {
  // Once the clip has moved on from a SetTime position, the next Play restarts it from 0.
  _seekPending = false;
  _time += seconds;
  float length = _clip->Length();
  if (_time < length) return;
  // With a length of 2, a time of 2.15 wraps to 0.15, so the overshoot is kept. An empty clip must
  // not reach fmod, which would give NaN; it ends instead. The serial stays as it is, since a wrap
  // counts as running on.
  if (_loop && length > 0) {
    _time = std::fmod(_time, length);
  } else {
    _playing = false;
    _time = 0;
  }
}

void AudioSource::AdvanceOneShots(float seconds, std::uint64_t frame) {
  for (AudioOneShot& shot : _oneShots) {
    if (shot.startFrame != frame) shot.time += seconds;
  }
  // Removal waits until the loop is done, so erasing cannot disturb the iteration. A clip of
  // length 0 goes at the first advance, even in its start frame.
  std::erase_if(_oneShots, [](const AudioOneShot& shot) { return shot.time >= shot.clip->Length(); });
}

} // namespace Corvel
