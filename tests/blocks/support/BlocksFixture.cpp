/*
 * Builds the world that block tests run in and the probe blocks that record when they run. The
 * constructor registers the block types and the probes before it builds the program, since probe
 * kinds name their instructions by those registered names. A probe's Function adds its name and
 * frame to one list shared by the whole process, and then passes control to the next instruction.
 * Tests add probes, call Finish and Play, step the world and compare the list.
 */
#include "blocks/support/BlocksFixture.h"

#include <map>

#include "blocks/Pyx_BlockTypes.h"
#include "blocks/execution/Pyx_ExecutionManager.h"
#include "blocks/execution/Pyx_RunSettings.h"
#include "blocks/templates/Pyx_BlockTemplateImporter.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/reflection/TypeBuilder.h"

namespace ZarvoTest {

std::vector<ProbeRun>& ProbeRuns() {
  static std::vector<ProbeRun> runs;
  return runs;
}

void Test_Probe::Function() {
  ProbeRuns().push_back({Owner()->Name(), Corvel::Time::frameCount()});
  ExecuteNextInstruction();
}

void Test_SlowProbe::Function() {
  // A value of -1 means not yet started. With 3 frames, the calls count down to 2, 1 and 0; each
  // records a run, and only the third goes on to the next block.
  if (_framesLeft < 0) _framesLeft = kSlowFrames;
  ProbeRuns().push_back({Owner()->Name(), Corvel::Time::frameCount()});
  if (--_framesLeft > 0) return;
  _framesLeft = -1;
  ExecuteNextInstruction();
}

namespace {

const Corvel::Template& Kind(const std::string& instruction, const std::string& name) {
  // Kinds are made once and kept for the whole process. Elements of a std::map do not move, so the
  // returned references stay valid as more are added.
  static std::map<std::pair<std::string, std::string>, Corvel::Template> kinds;
  auto key = std::make_pair(instruction, name);
  auto it = kinds.find(key);
  if (it == kinds.end()) {
    std::string text = R"({"type": "simple", "color": "#888888", "instruction": ")" + instruction +
                       R"(", "sections": [{"header": [{"label": ")" + name + R"("}]}]})";
    auto made = Pyx_BlockTemplateImporter::FromText(text, "test/" + name + ".block", name);
    it = kinds.emplace(key, std::move(*made)).first;
  }
  return it->second;
}

} // namespace

BlocksFixture::BlocksFixture() {
  RegisterBlockTypes();
  auto& registry = Corvel::TypeRegistry::Instance();
  registry.Register<Test_Probe>("Test_Probe").Base<Pyx_InstructionBase>();
  registry.Register<Test_SlowProbe>("Test_SlowProbe").Base<Pyx_InstructionBase>();
  // The list and the run settings outlive a test, so each one starts by resetting them.
  ProbeRuns().clear();
  Pyx_RunSettings::Current() = Pyx_RunSettings{};
  program = std::make_unique<Pyx_ProgramBuilder>();
}

BlocksFixture::~BlocksFixture() { ProbeRuns().clear(); }

const Corvel::Template& BlocksFixture::ProbeKind(const std::string& name) { return Kind("Test_Probe", name); }
const Corvel::Template& BlocksFixture::SlowProbeKind(const std::string& name) { return Kind("Test_SlowProbe", name); }

Corvel::SceneObject* BlocksFixture::Probe(const std::string& name, Corvel::SceneObject* into, int section) {
  return program->AddBlock(ProbeKind(name), into, section);
}

Corvel::SceneObject* BlocksFixture::SlowProbe(const std::string& name, Corvel::SceneObject* into, int section) {
  return program->AddBlock(SlowProbeKind(name), into, section);
}

void BlocksFixture::Finish() {
  Step();
  program->Drop();
}

void BlocksFixture::Play() { program->Execution()->Play(); }
void BlocksFixture::Stop() { program->Execution()->Stop(); }

std::vector<std::string> BlocksFixture::ProbeNames() const {
  std::vector<std::string> names;
  for (const auto& run : ProbeRuns()) names.push_back(run.name);
  return names;
}

std::vector<std::string> BlocksFixture::Warnings() const {
  std::vector<std::string> out;
  for (const auto& entry : log->Entries()) {
    if (entry.level == Corvel::LogLevel::Warning) out.push_back(entry.message);
  }
  return out;
}

} // namespace ZarvoTest
