#pragma once
// A fresh world with the block engine's scene (Pyx_ProgramBuilder) per test,
// plus probe blocks that record when they run: "Test_Probe" is an ordinary
// block, "Test_SlowProbe" one that takes kSlowFrames frames.
#include <memory>
#include <string>
#include <vector>

#include "blocks/Pyx_ProgramBuilder.h"
#include "blocks/execution/Pyx_InstructionBase.h"
#include "engine/resources/Template.h"
#include "support/WorldFixture.h"

namespace ZarvoTest {

struct ProbeRun {
  std::string name;
  std::uint64_t frame;
  bool operator==(const ProbeRun&) const = default;
};

// Every run of a probe block, in order, for the test in progress.
std::vector<ProbeRun>& ProbeRuns();

class Test_Probe : public Pyx_InstructionBase {
public:
  void Function() override;
};

class Test_SlowProbe : public Pyx_InstructionBase {
public:
  static constexpr int kSlowFrames = 3;
  bool ExecuteInUpdate() const override { return true; }
  void Function() override;
  void OnButtonStop() override { _framesLeft = -1; }

private:
  int _framesLeft = -1;
};

class BlocksFixture : public WorldFixture {
protected:
  BlocksFixture();
  ~BlocksFixture() override;

  // A probe block kind made in code; instances are named `name`.
  static const Corvel::Template& ProbeKind(const std::string& name);
  static const Corvel::Template& SlowProbeKind(const std::string& name);

  Corvel::SceneObject* Probe(const std::string& name, Corvel::SceneObject* into, int section = 0);
  Corvel::SceneObject* SlowProbe(const std::string& name, Corvel::SceneObject* into, int section = 0);

  // Steps once so that every block has started, then raises the drop event.
  void Finish();
  void Play();
  void Stop();

  std::vector<std::string> ProbeNames() const;
  std::vector<std::string> Warnings() const;

  std::unique_ptr<Pyx_ProgramBuilder> program;
};

} // namespace ZarvoTest
