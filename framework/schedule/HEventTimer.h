#pragma once
// A behaviour that fires the entity event `EventName` on its own scene object
// `Duration` seconds after it is enabled. Disabling stops it; every enabling
// starts the full duration again.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "framework/schedule/HScheduledEvent.h"

namespace Halvorn {

class HEventTimer : public Corvel::Behaviour {
public:
  float Duration = 1;
  std::string EventName = "OnEventTimerEnd";

  // Has played once and its event runs.
  bool IsPlay() const { return _scheduledEvent && _scheduledEvent->IsPlay(); }

  virtual void Play();
  // Pause and Resume need a timer that has played once.
  virtual void Pause();
  virtual void Resume();
  // Stops and fires the event.
  virtual void Finish();
  virtual void Stop();

protected:
  void OnEnable() override { Play(); }
  void OnDisable() override { Stop(); }

private:
  std::shared_ptr<HScheduledEvent> _scheduledEvent;
};

} // namespace Halvorn
