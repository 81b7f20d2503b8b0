// zarvo: the game in a window: the splash, the sign-in panel and the game's
// scenes, against the bundled platform server unless the settings name a
// school's. For development --demo opens the desktop demo, --main-game S-L
// the main-game scene at one level, and --editor the block editor's demo
// (--sample-program lets simulated pointer input build a small program in
// either). Settings come from settings.json in the user's config folder
// (made with the defaults on the first run); the command line overrides them
// (see LaunchOptions.h for the flags).
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/zarvo/DeepLink.h"
#include "app/zarvo/DemoScene.h"
#include "app/zarvo/EditorDemo.h"
#include "app/zarvo/GameStart.h"
#include "app/zarvo/LanguageChoice.h"
#include "app/zarvo/LaunchOptions.h"
#include "app/zarvo/MainGameDemo.h"
#include "app/zarvo/ZarvoSettings.h"
#include "blocks/Pyx_BlockTypes.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/desktop/DesktopApp.h"
#include "engine/reflection/EngineTypes.h"
#include "engine/resources/Resources.h"
#include "engine/text/FontLibrary.h"
#include "framework/schedule/HEngineBase.h"
#include "game/ZvGameTypes.h"
#include "screens/lobby/ZvTextSizeButton.h"

using namespace Corvel;
using namespace ZarvoApp;

int main(int argc, char** argv) {
  CommandLineParse parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.line) {
    std::fprintf(stderr, "zarvo: %s\n%s", parsed.error.c_str(), kUsage);
    return 2;
  }
  CommandLine& line = *parsed.line;
  // A pupil's terminal shows what went wrong, not every block the palette made.
  if (!line.verbose) Log::SetConsoleLevel(LogLevel::Warning);
  if (line.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (line.uuidFromInput) {
    std::string why;
    line.uuid = ReadSignInKey(std::cin, &why);
    if (!line.uuid) {
      std::fprintf(stderr, "zarvo: --uuid-stdin: %s\n", why.c_str());
      return 2;
    }
  }
  const std::filesystem::path settingsFile = line.settingsFile.value_or(ZarvoSettingsFile::DefaultPath());
  SettingsLoad loaded = ZarvoSettingsFile::Load(settingsFile);
  for (const std::string& problem : loaded.problems) Log::Warning("Settings: {0}", problem);
  StartInChosenLanguage(loaded.settings, settingsFile);
  ZarvoSettings settings = Apply(line, loaded.settings);

  // Before any label is made, so every screen is built at the pupil's size.
  FontLibrary::Instance().SetTextScale(static_cast<float>(settings.textSize) / 100.0f);

  World world;
  RegisterEngineTypes();
  Desktop::DesktopApp app(WindowOptions(line, settings));
  if (!app.Open()) return 1;
  if (line.mode == LaunchMode::MainGame) {
    Halvorn::Zarvo::RegisterGameTypes();
    ZarvoDemo::MainGameDemo::Build(line.stage, line.level, line.sampleProgram);
    return app.Run(world);
  }
  if (line.mode == LaunchMode::Editor) {
    RegisterBlockTypes();
    ZarvoDemo::EditorDemo::Build(line.sampleProgram);
    return app.Run(world);
  }
  if (line.mode == LaunchMode::Demo) {
    ZarvoDemo::DemoScene::Build();
    return app.Run(world);
  }
  Halvorn::HEngineBase::Sound = settings.musicVolume > 0.0f || settings.effectVolume > 0.0f;
  // The lobby's text-size button keeps the choice in the file as it was read,
  // without this run's command-line overrides.
  Halvorn::Zarvo::ZvTextSizeButton::Chosen = [file = line.settingsFile.value_or(ZarvoSettingsFile::DefaultPath()),
                                              kept = loaded.settings](int size) mutable {
    kept.textSize = size;
    if (std::string problem = ZarvoSettingsFile::Save(kept, file); !problem.empty()) Log::Warning("Settings: {0}", problem);
  };
  GameStart start(settings);
  if (line.linkCode) start.HandOverLinkCode(*line.linkCode);
  if (!start.Begin(line.uuid)) return 1;
  const int result = app.Run(world);
  start.End();
  return result;
}
