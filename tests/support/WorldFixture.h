#pragma once
// A fresh world per test, with the console quiet and every log line recorded.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace ZarvoTest {

class WorldFixture : public ::testing::Test {
protected:
  WorldFixture() {
    Corvel::Log::SetConsoleEnabled(false);
    Corvel::Log::AddSink(log);
    world = std::make_unique<Corvel::World>();
  }
  ~WorldFixture() override {
    world.reset();
    Corvel::Log::RemoveSink(log);
    Corvel::Log::SetConsoleEnabled(true);
  }

  void Step(int frames = 1) { world->StepFrames(frames); }

  std::shared_ptr<Corvel::RecordingLogSink> log = std::make_shared<Corvel::RecordingLogSink>();
  std::unique_ptr<Corvel::World> world;
};

} // namespace ZarvoTest
