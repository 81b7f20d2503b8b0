/*
 * Opens one level in the current world, steps it a number of frames and prints the board as text.
 * RunLevel makes the events manager and the dinosaur, loads the level's template and starts it; a
 * step that fails goes through Fail, which repeats the logged errors and gives the exit code. The
 * caller must have a world in place first.
 */
#include "app/zarvo-run/LevelRun.h"

#include <charconv>
#include <cstdio>
#include <memory>
#include <string>

#include "blocks/model/Pyx_EventsManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateResource.h"
#include "game/ZvGameTypes.h"
#include "game/level/ZvBoardText.h"
#include "game/level/ZvLevelStart.h"
#include "game/scene/ZvScene_MainGame.h"
#include "game/stage/ZvMainAvatar.h"
#include "game/stage/ZvStageGameMap.h"

namespace ZarvoRun {

namespace {

using namespace Halvorn::Zarvo;

// Repeats the errors logged so far on standard error, where a caller of a
// failed run looks.
int Fail(const Corvel::RecordingLogSink& errors, const std::string& what) {
  for (const auto& entry : errors.Entries()) {
    if (entry.level == Corvel::LogLevel::Error) std::fprintf(stderr, "zarvo-run: %s\n", entry.message.c_str());
  }
  std::fprintf(stderr, "zarvo-run: %s\n", what.c_str());
  return 1;
}

// Records what is logged while the level opens, until the run ends.
struct ErrorRecorder {
  // The sink is a member with an initializer, so it exists before this body runs.
  ErrorRecorder() { Corvel::Log::AddSink(sink); }
  ~ErrorRecorder() { Corvel::Log::RemoveSink(sink); }
  // A copy would share the sink and remove it from the log when the copy ended, while the first
  // recorder still needed it.
  ErrorRecorder(const ErrorRecorder&) = delete;
  ErrorRecorder& operator=(const ErrorRecorder&) = delete;
  std::shared_ptr<Corvel::RecordingLogSink> sink = std::make_shared<Corvel::RecordingLogSink>();
};

} // namespace

// Takes two numbers from 1 to 99 around the first dash. The whole of each part must be digits, so
// "1-2x" fails, and "1--2" fails because -2 is not above zero. On false, out may already be
// changed: "3-x" leaves the stage at 3.
bool ParseLevelChoice(std::string_view text, LevelChoice& out) {
  std::size_t dash = text.find('-');
  if (dash == std::string_view::npos) return false;
  auto number = [](std::string_view part, int& value) {
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    return !part.empty() && ec == std::errc() && end == part.data() + part.size() && value > 0 && value < 100;
  };
  return number(text.substr(0, dash), out.stage) && number(text.substr(dash + 1), out.level);
}

int RunLevel(LevelChoice choice, int frames) {
  ErrorRecorder recorder;
  const Corvel::RecordingLogSink& errors = *recorder.sink;
  // Types are registered before the components and templates that use them are made.
  RegisterGameTypes();
  Corvel::SceneObject::Create("BlockEngine")->AddComponent<Pyx_EventsManager>();
  ZvMainAvatar* dinosaur = ZvLevelStart::MakeDinosaur();
  if (!dinosaur) return Fail(errors, std::string("the dinosaur ") + ZvLevelStart::kDinosaurTemplate + " did not load");

  const std::string path = ZvScene_MainGame::LevelPath(choice.stage, choice.level);
  Corvel::SceneObject* made = Corvel::Resources::InstantiateTemplate(path);
  // The board is null both when the template didn't load and when its object has no map component.
  auto* board = made ? made->GetComponent<ZvStageGameMap>() : nullptr;
  if (!board) return Fail(errors, "the level " + path + " did not load");
  // Start gives something that tests true when the level cannot be played.
  if (ZvLevelStart::Start(*board, *dinosaur)) return Fail(errors, "the level " + path + " cannot be played");

  Corvel::World::Current().StepFrames(frames);
  std::printf("%s after %d frames\n%s", path.c_str(), frames, ZvBoardText::Render(*board).c_str());
  return 0;
}

} // namespace ZarvoRun
