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

// One row of a table: BrokenRule is given the pair and must answer with exactly the third text.
// The paths are plain strings counted from the root of a tree, so no file has to exist for a row.
struct RuleCase {
  const char* file;
  // Spelled as in the include line but without its quotes or angle brackets, so a row cannot tell
  // which of the two was used.
  const char* included;
  const char* broken;  // empty when allowed
};

// Compared whole, both in the table of library headers and in the tree test, so a reworded message
// in the tool must be reworded here too. The two literals join into one string, and the space that
// ends the first keeps the words apart.
const char* const kPlatformRule =
    "only engine/platform/desktop/ includes SDL, OpenGL or OpenAL headers (SDL_ttf also in the engine's font code, "
    "engine/text/)";

// The message names the top folder of the includer first, then that of the included file. The
// allowed rows matter as much as the forbidden ones: framework/ may reach engine/, blocks/ may
// reach framework/, and app/ and tests/ may reach down to the layers they use, so a check that
// refused too much would fail here as well.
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
      {"engine/core/World.cpp", "session/ZvNetDataCenter.h", "engine/ must not include session/"},
      {"engine/ui/Canvas.cpp", "screens/lobby/ZvWindow_Lobby.h", "engine/ must not include screens/"},
      {"framework/scene/HScene.cpp", "session/eGameState.h", "framework/ must not include session/"},
      {"blocks/execution/Pyx_ExecutionManager.cpp", "session/eGameState.h", "blocks/ must not include session/"},
      {"blocks/editor/Pyx_Palette.cpp", "screens/window/ZvWindow_MainGame.h", "blocks/ must not include screens/"},
      {"app/zarvo/main.cpp", "game/ZvRoot.h", ""},
      {"tests/engine/core/World_test.cpp", "framework/object/HObject.h", ""},
  };
  for (const RuleCase& c : cases) {
    // All rows share one expectation, so without this trace a failure would not say which pair
    // caused it.
    SCOPED_TRACE(std::string(c.file) + " -> " + c.included);
    // EXPECT rather than ASSERT lets the loop go on, so one run shows every row that fails.
    EXPECT_EQ(BrokenRule(c.file, c.included), c.broken);
  }
}

// The game and the server session stand side by side on the session record;
// the lobby and the main-game window stand on both, and only app/ on them.
TEST(LayeringCheckTest, TheGameAndTheServerSessionMeetOnlyInTheSessionRecordAndTheScreens) {
  // The top folder decides, not the file name: net/ may include session/ZvNetDataCenter.h, yet
  // game/ZvNetDataCenter.h is refused. The ban between game/ and net/ runs both ways, while
  // screens/ may include either of them.
  const RuleCase cases[] = {
      {"session/ZvNetDataCenter.cpp", "framework/object/HNetData.h", ""},
      {"session/ZvNetDataCenter.h", "game/ZvRoot.h", "session/ must not include game/"},
      {"session/ZvNetDataCenter.cpp", "net/NetworkManager.h", "session/ must not include net/"},
      {"session/ZvNetData.h", "screens/lobby/ZvWindow_Lobby.h", "session/ must not include screens/"},
      {"session/eGameState.h", "blocks/model/Pyx_Block.h", "session/ must not include blocks/"},
      {"game/stage/ZvMainAvatar.cpp", "session/ZvNetDataCenter.h", ""},
      {"game/level/ZvLevelFile.cpp", "blocks/model/Pyx_Block.h", ""},
      {"game/ZvRoot.cpp", "net/NetworkManager.h", "game/ must not include net/"},
      {"game/scene/ZvScene_MainGame.cpp", "screens/window/ZvWindow_MainGame.h", "game/ must not include screens/"},
      {"game/ZvRoot.cpp", "app/zarvo/GameStart.h", "game/ must not include app/"},
      {"net/StarActiveManager.cpp", "session/ZvNetDataCenter.h", ""},
      {"net/NetworkManager.cpp", "game/ZvNetDataCenter.h", "net/ must not include game/"},
      {"net/NetTypes.cpp", "game/ZvGameTypes.h", "net/ must not include game/"},
      {"net/NetworkManager.cpp", "screens/lobby/ZvWindow_Lobby.h", "net/ must not include screens/"},
      {"net/DeepLinkManager.cpp", "app/zarvo/DeepLink.h", "net/ must not include app/"},
      {"screens/lobby/ZvWindow_Lobby.cpp", "net/NetworkManager.h", ""},
      {"screens/window/ZvWindow_MainGame.cpp", "game/scene/ZvScene_MainGame.h", ""},
      {"screens/window/ZvWindow_MainGame.h", "session/ZvNetDataCenter.h", ""},
      {"screens/lobby/ZvScene_Lobby.cpp", "app/zarvo/GameStart.h", "screens/ must not include app/"},
      {"app/zarvo/GameStart.cpp", "screens/lobby/ZvLobbyTypes.h", ""},
      {"tests/net/NetFixture.h", "session/ZvNetDataCenter.h", ""},
      {"tests/screens/PupilHand.h", "game/scene/ZvScene_MainGame.h", ""},
      // A folder that only begins like a layer's is no part of it.
      {"gameplay/Notes.cpp", "net/NetworkManager.h", ""},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " -> " + c.included);
    EXPECT_EQ(BrokenRule(c.file, c.included), c.broken);
  }
}

// This rule is separate from the layers: app/ may include the game's folders freely, but is still
// refused epoxy/gl.h. Tests get the permission of the folder they mirror, so tests/engine/text/
// may use SDL_ttf just as engine/text/ may.
TEST(LayeringCheckTest, OnlyTheDesktopBackEndSeesTheWindowDrawingAndSoundLibraries) {
  // The near misses draw the limits: engine/text/ gets SDL_ttf.h but not SDL.h, engine/ui/ gets
  // neither, a bare SDL.h counts like SDL2/SDL.h, and "desktop" in a file name such as
  // desktop_bench.cpp earns nothing.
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
  // Gives the include of "Beside.h" in World.cpp a real file in the same folder to resolve to.
  root.Write("engine/core/Beside.h", "#pragma once\n");
  // Only the fourth line may be reported. The commented include before it must be passed over yet
  // still counted, and the spaces around the hash and the angle brackets must not hide the
  // directive.
  root.Write("engine/core/World.cpp",
             "#include \"engine/core/World.h\"\n"
             "#include \"Beside.h\"\n"
             "// #include \"framework/object/HObject.h\"\n"
             "  #  include <framework/object/HObject.h>\n");
  // From engine/ui/ two steps up reach the root, so this path means game/ZvRoot.h. The rule has to
  // be applied to the resolved path, since the text itself begins with no layer's name.
  root.Write("engine/ui/Button.h", "#pragma once\n#include \"../../game/ZvRoot.h\"\n");
  root.Write("framework/window/HWindow_base.cpp", "#include <GL/gl.h>\n");
  root.Write("game/ZvRoot.h", "#pragma once\n");
  // A downward include, which must add nothing to the report.
  root.Write("game/ZvRoot.cpp", "#include \"framework/object/HObject.h\"\n");
  root.Write("net/NetTypes.cpp", "#include \"session/ZvNetDataCenter.h\"\n#include \"../game/ZvRoot.h\"\n");
  root.Write("build/test/engine/Generated.cpp", "#include \"game/ZvRoot.h\"\n");
  // The same text in a source file under engine/ would break a rule; the expected list has no line
  // for it, so a .txt file must not be checked.
  root.Write("engine/notes.txt", "#include \"game/ZvRoot.h\"\n");

  std::vector<std::string> lines;
  for (const auto& violation : CheckLayering(root.Path())) lines.push_back(Describe(violation));
  // Each line reads file, line number, rule, then the include in brackets as it was written, not
  // as it was resolved. The vectors are compared in order, so the violations must come sorted by
  // path, whatever order the file system lists the folders in.
  const std::vector<std::string> expected = {
      "engine/core/World.cpp:4: engine/ must not include framework/ (framework/object/HObject.h)",
      "engine/ui/Button.h:2: engine/ must not include game/ (../../game/ZvRoot.h)",
      std::string("framework/window/HWindow_base.cpp:1: ") + kPlatformRule + " (GL/gl.h)",
      "net/NetTypes.cpp:2: net/ must not include game/ (../game/ZvRoot.h)",
  };
  // Equality also fixes the count, so a report from the build folder, the notes or the commented
  // line fails the test just as a missing one does.
  EXPECT_EQ(lines, expected);
}

// None of the included headers is written to the folder, so an include that cannot be found in the
// tree must not count as a violation by itself.
TEST(LayeringCheckTest, ACleanTreeHasNoViolations) {
  TempFolder root;
  root.Write("engine/core/World.cpp", "#include \"engine/core/World.h\"\n#include <vector>\n");
  root.Write("game/ZvRoot.cpp", "#include \"engine/core/World.h\"\n#include \"framework/object/HObject.h\"\n");
  EXPECT_TRUE(CheckLayering(root.Path()).empty());
}

} // namespace
