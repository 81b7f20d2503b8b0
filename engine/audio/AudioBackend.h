#pragma once
// What makes the audio models heard. The headless engine has none: the
// models in AudioSource are the whole truth and tests read them. The desktop
// mixer polls instead of being told: once per frame, after the frame step has
// advanced every model, its owner calls Sync with AudioSource::All(), and
// the mixer brings its voices in line with what it reads —
//   * a source it has not seen before (by Id) gets a voice; a voice whose
//     source is gone from the list is stopped and freed;
//   * IsClipPlaying, IsPaused, Clip, Loop, Volume × (Mute ? 0 : 1), Pitch,
//     SpatialBlend, Min/MaxDistance and the object's world position are
//     copied each frame;
//   * when PositionSerial changed, the voice seeks to Time(); otherwise it
//     runs on by itself (it may drift from the model by a frame, which no
//     one hears);
//   * each one-shot is a voice of its own, started when its id first shows
//     up and left to end by itself or stopped when the id disappears.
// Polling needs no hooks in the model and cannot miss a change, and a frame
// of lateness is far below what a player notices.
#include <vector>

namespace Corvel {

class AudioSource;

class AudioBackend {
public:
  virtual ~AudioBackend() = default;
  virtual void Sync(const std::vector<AudioSource*>& sources) = 0;
};

} // namespace Corvel
