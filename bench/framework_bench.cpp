// Framework figures: the scheduler's step per active event, and one firing
// of an event with a hundred handlers.
#include <string>
#include <vector>

#include "bench/BenchClock.h"
#include "engine/core/World.h"
#include "engine/event/Delegate.h"
#include "engine/log/Log.h"
#include "framework/event/HEventHandler.h"
#include "framework/schedule/HScheduler.h"

using namespace Corvel;
using namespace Halvorn;

namespace {

// 10,000 repeating events whose period is one frame, so each step advances
// and calls every one of them.
void SchedulerStep() {
  World world;
  constexpr int kEvents = 10000;
  constexpr int kFrames = 200;
  long calls = 0;
  HScheduler& scheduler = HScheduler::Instance();
  for (int i = 0; i < kEvents; ++i) scheduler.Repeat(World::kFixedFrameTime, [&calls] { ++calls; });
  world.StepFrames(5);
  double seconds = ZarvoBench::BestOf(5, [&] { world.StepFrames(kFrames); });
  ZarvoBench::Print("scheduler_ns_per_event", seconds * 1e9 / (kFrames * kEvents), "ns");
}

struct Counter {
  long total = 0;
  void Add(int by) { total += by; }
};

void FireHundred() {
  World world;
  constexpr int kHandlers = 100;
  constexpr int kFirings = 20000;
  std::vector<Counter> counters(kHandlers);
  for (Counter& c : counters) HEventHandler::RegisterEvent("BenchEvent", Delegate<int>(&c, &Counter::Add));
  double seconds = ZarvoBench::BestOf(5, [&] {
    for (int i = 0; i < kFirings; ++i) HEventHandler::ExecuteEvent("BenchEvent", 1);
  });
  ZarvoBench::Print("event_fire_100_handlers_us", seconds * 1e6 / kFirings, "us");
  HEventHandler::UnregisterEvent("BenchEvent");
}

} // namespace

int main() {
  Log::SetConsoleEnabled(false);
  SchedulerStep();
  FireHundred();
  return 0;
}
