#pragma once
// Something that runs over time and can be played, paused, resumed, stopped
// and finished: the scheduler's timed events.
namespace Halvorn {

class IPlayable {
public:
  virtual ~IPlayable() = default;
  virtual void Play() = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  virtual void Stop() = 0;
  virtual void Finish() = 0;
};

} // namespace Halvorn
