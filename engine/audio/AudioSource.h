#pragma once
// An audio source: the exact model of what a scene object plays — its clip,
// the play position, volume, pitch, looping, and the one-shots it overlays.
// The model advances after the frame's updates (LateUpdate) with game time ×
// pitch, so it holds still while Time::timeScale is 0, like everything else
// that runs on game time; a desktop mixer (AudioBackend.h) follows it.
//
// Position rules: Stop, the end of a clip that does not loop, and a new clip
// rewind to 0. Play starts where SetTime put it, when that came after the
// clip last started or moved; otherwise from the start (so Play on a source
// that has been playing restarts it). A source started during a frame first
// moves in the next frame: a clip played in frame N is at one frame time in
// frame N + 1. Disabling the source stops it; enabling it plays its clip
// when PlayOnAwake is set.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace Corvel {

// A clip started with PlayOneShot: it plays once to its end on its own
// position, over the source's clip and any other one-shots.
struct AudioOneShot {
  std::shared_ptr<AudioClip> clip;
  float volumeScale = 1;
  // Seconds into the clip.
  float time = 0;
  // Unique in the process, so a mixer tells a new one-shot from an old one.
  std::uint64_t id = 0;
  std::uint64_t startFrame = 0;
};

class AudioSource final : public Behaviour {
public:
  AudioSource();
  ~AudioSource() override;

  // ----- settings
  const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
  // Another clip stops the source's own playing and rewinds; one-shots go on.
  void SetClip(std::shared_ptr<AudioClip> clip);
  // The clip's resource path, the form templates store; empty for none or for
  // a clip made in code. Setting it loads the clip from the resource store.
  std::string ClipPath() const;
  void SetClipPath(const std::string& path);

  bool Loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }
  // From 0 to 1; values outside are clamped.
  float Volume() const { return _volume; }
  void SetVolume(float volume);
  // Speed and tone: 2 plays twice as fast. Below 0 is clamped to 0 (holds still).
  float Pitch() const { return _pitch; }
  void SetPitch(float pitch);
  // Silences the source without stopping it.
  bool Mute() const { return _mute; }
  void SetMute(bool mute) { _mute = mute; }
  bool PlayOnAwake() const { return _playOnAwake; }
  void SetPlayOnAwake(bool play) { _playOnAwake = play; }
  // 0 is heard the same everywhere, 1 fully placed at the object; clamped to 0..1.
  float SpatialBlend() const { return _spatialBlend; }
  void SetSpatialBlend(float blend);
  // Full volume within the minimum distance, fading out to the maximum; not
  // below 0.
  float MinDistance() const { return _minDistance; }
  void SetMinDistance(float distance);
  float MaxDistance() const { return _maxDistance; }
  void SetMaxDistance(float distance);

  // ----- playing
  // Nothing without a clip.
  void Play();
  // Stops the clip and every one-shot, and rewinds.
  void Stop();
  // Holds the clip and the one-shots where they are; nothing when silent.
  void Pause();
  void UnPause();
  // Plays `clip` once at Volume() × `volumeScale`, overlapping what sounds.
  // A null clip plays nothing and is logged as a caller's mistake.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);

  // The clip's play position in seconds. Setting it is clamped to the clip's
  // length and does nothing without a clip.
  float Time() const { return _time; }
  void SetTime(float seconds);
  // The clip or a one-shot sounds and the source is not paused.
  bool IsPlaying() const;
  bool IsPaused() const { return _paused; }
  // The source's own clip is playing (or paused while playing).
  bool IsClipPlaying() const { return _playing; }
  const std::vector<AudioOneShot>& OneShots() const { return _oneShots; }

  // ----- for a mixer
  // Unique in the process.
  std::uint64_t Id() const { return _id; }
  // Changes whenever the clip's position jumps (Play, Stop, SetTime, a new
  // clip) rather than running on, so a mixer knows when to seek.
  std::uint64_t PositionSerial() const { return _positionSerial; }
  // Every source not torn down, in creation order.
  static std::vector<AudioSource*> All();

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

private:
  void Advance(float seconds, std::uint64_t frame);
  void AdvanceClip(float seconds);
  void AdvanceOneShots(float seconds, std::uint64_t frame);

  std::shared_ptr<AudioClip> _clip;
  bool _loop = false;
  float _volume = 1;
  float _pitch = 1;
  bool _mute = false;
  bool _playOnAwake = true;
  float _spatialBlend = 0;
  float _minDistance = 1;
  float _maxDistance = 500;

  bool _playing = false;
  bool _paused = false;
  float _time = 0;
  bool _seekPending = false;
  std::uint64_t _playFrame = 0;
  std::vector<AudioOneShot> _oneShots;

  std::uint64_t _id;
  std::uint64_t _positionSerial = 0;
};

} // namespace Corvel
