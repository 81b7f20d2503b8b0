// The layering check on small trees written into a temporary folder: each
// rule caught with its file and line, the allowed includes let through.
#include "tools/layering-check/LayeringCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TempFolder.h"

using ZarvoTest::TempFolder;
using ZarvoTools::BrokenRule;
using ZarvoTools::CheckLayering;
using ZarvoTools::Describe;

namespace {

// One include to judge: the including file, the path it names and the message expected back.
struct RuleCase {
  const char* file;
  const char* included;
  const char* broken;  // empty when allowed
};

// Used by the table of single includes and by the tree test below, and compared word for word, so
// a change to the tool's message has to be made here too.
const char* const kPlatformRule =
    "only engine/platform/desktop/ includes SDL, OpenGL or OpenAL headers (SDL_ttf also in the engine's font code, "
    "engine/text/)";

// The paths are plain strings and no files are written. The rows fix the order of the layers:
// framework/ may use engine/, blocks/ may use framework/, and game/ may use net/, while the
// reverse directions listed are refused. The tests/ row shows a test under an engine path reaching
// up to framework/ without breaking a rule.
TEST(LayeringCheckTest, EachLayerReachesOnlyDownward) {
  const RuleCase cases[] = {
      {"engine/core/World.cpp", "engine/core/SceneObject.h", ""},
      {"engine/core/World.cpp", "framework/object/HObject.h", "engine/ must not include framework/"},
      {"engine/ui/Button.h", "blocks/model/Pyx_Block.h", "engine/ must not include blocks/"},
      {"engine/render/Camera.cpp", "game/stage/ZvStageGameMap.h", "engine/ must not include game/"},
      {"engine/async/Task.h", "net/NetworkManager.h", "engine/ must not include net/"},
      {"engine/log/Log.cpp", "server/Database.h", "engine/ must not include server/"},
      {"engine/log/Log.cpp", "app/zarvo/DemoScene.h", "engine/ must not include app/"},
      {"framework/window/HWindow_base.h", "engine/ui/Button.h", ""},
      {"framework/network/HWebClient.cpp", "engine/http/Http.h", ""},
      {"framework/object/HObject.cpp", "blocks/Pyx_ProgramBuilder.h", "framework/ must not include blocks/"},
      {"framework/object/HObject.cpp", "game/ZvRoot.h", "framework/ must not include game/"},
      {"framework/object/HObject.cpp", "net/PopupManager.h", "framework/ must not include net/"},
      {"blocks/model/Pyx_Block.cpp", "framework/object/HObject.h", ""},
      {"blocks/model/Pyx_Block.cpp", "game/ZvRoot.h", "blocks/ must not include game/"},
      {"blocks/editor/Pyx_Palette.cpp", "net/NetworkManager.h", "blocks/ must not include net/"},
      {"game/ZvRoot.cpp", "net/NetworkManager.h", ""},
      {"app/zarvo/main.cpp", "game/ZvRoot.h", ""},
      {"tests/engine/core/World_test.cpp", "framework/object/HObject.h", ""},
  };
  for (const RuleCase& c : cases) {
    // Names the pair in a failure message, since the rows share one assertion.
    SCOPED_TRACE(std::string(c.file) + " -> " + c.included);
    EXPECT_EQ(BrokenRule(c.file, c.included), c.broken);
  }
}

// The exemption goes by folder and by header. A test folder that mirrors an exempt one is exempt
// too, and engine/text/ may include SDL_ttf but not plain SDL. The bare "SDL.h" is caught as well
// as the "SDL2/" form, and epoxy counts as OpenGL.
TEST(LayeringCheckTest, OnlyTheDesktopBackEndSeesTheWindowDrawingAndSoundLibraries) {
  const RuleCase cases[] = {
      {"engine/platform/desktop/Window.cpp", "SDL2/SDL.h", ""},
      {"engine/platform/desktop/GlProgram.h", "epoxy/gl.h", ""},
      {"engine/platform/desktop/OpenAlAudio.h", "AL/al.h", ""},
      {"tests/engine/platform/desktop/SdlInput_test.cpp", "SDL2/SDL_events.h", ""},
      {"engine/text/Font.cpp", "SDL2/SDL_ttf.h", ""},
      {"tests/engine/text/Font_test.cpp", "SDL2/SDL_ttf.h", ""},
      {"engine/text/Font.cpp", "SDL2/SDL.h", kPlatformRule},
      {"engine/ui/Text.cpp", "SDL2/SDL_ttf.h", kPlatformRule},
      {"engine/render/Camera.cpp", "GL/gl.h", kPlatformRule},
      {"game/ZvRoot.cpp", "SDL.h", kPlatformRule},
      {"framework/sound/HSoundManager.cpp", "AL/alc.h", kPlatformRule},
      {"app/zarvo/main.cpp", "epoxy/gl.h", kPlatformRule},
      {"bench/desktop_bench.cpp", "SDL2/SDL.h", kPlatformRule},
      {"engine/core/World.cpp", "vector", ""},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " -> " + c.included);
    EXPECT_EQ(BrokenRule(c.file, c.included), c.broken);
  }
}

// A tree with one upward include written three ways, one include of a file
// beside its includer, commented lines and a build folder that is skipped.
TEST(LayeringCheckTest, ATreeIsReportedByFileAndLine) {
  TempFolder root;
  // Gives the plain "Beside.h" in World.cpp a file next to it to resolve to, so that include stays
  // within engine/.
  root.Write("engine/core/Beside.h", "#pragma once\n");
  root.Write("engine/core/World.cpp",
             "#include \"engine/core/World.h\"\n"
             "#include \"Beside.h\"\n"
             "// #include \"framework/object/HObject.h\"\n"
             "  #  include <framework/object/HObject.h>\n");
  // From engine/ui/ the two steps up reach the root, so this resolves to game/ZvRoot.h. The report
  // quotes the path as it was written.
  root.Write("engine/ui/Button.h", "#pragma once\n#include \"../../game/ZvRoot.h\"\n");
  root.Write("framework/window/HWindow_base.cpp", "#include <GL/gl.h>\n");
  root.Write("game/ZvRoot.h", "#pragma once\n");
  // A downward include, which must not appear in the result.
  root.Write("game/ZvRoot.cpp", "#include \"framework/object/HObject.h\"\n");
  // This file and the notes below hold an include that engine/ may not have; they are passed over
  // for being in the build folder and for not being a source file.
  root.Write("build/test/engine/Generated.cpp", "#include \"game/ZvRoot.h\"\n");
  root.Write("engine/notes.txt", "#include \"game/ZvRoot.h\"\n");

  std::vector<std::string> lines;
  for (const auto& violation : CheckLayering(root.Path())) lines.push_back(Describe(violation));
  // The order counts as well as the text: violations are expected by path, engine/core/ before
  // engine/ui/ before framework/. The last entry starts from a std::string because two character
  // pointers cannot be joined with +.
  const std::vector<std::string> expected = {
      "engine/core/World.cpp:4: engine/ must not include framework/ (framework/object/HObject.h)",
      "engine/ui/Button.h:2: engine/ must not include game/ (../../game/ZvRoot.h)",
      std::string("framework/window/HWindow_base.cpp:1: ") + kPlatformRule + " (GL/gl.h)",
  };
  EXPECT_EQ(lines, expected);
}

// Guards against false alarms. The included headers are not written to the folder, so a missing
// file must not count as a violation.
TEST(LayeringCheckTest, ACleanTreeHasNoViolations) {
  TempFolder root;
  root.Write("engine/core/World.cpp", "#include \"engine/core/World.h\"\n#include <vector>\n");
  root.Write("game/ZvRoot.cpp", "#include \"engine/core/World.h\"\n#include \"framework/object/HObject.h\"\n");
  EXPECT_TRUE(CheckLayering(root.Path()).empty());
}

} // namespace
