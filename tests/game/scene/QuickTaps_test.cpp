// A child's quick tap on the coding screen falls between two frames: every
// SDL event of a key chord or a click arrives before the next frame. The
// events go through the desktop input layer into the real main-game scene,
// and each tap must do what a slow one does.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <SDL.h>

#include "blocks/editor/Pyx_EditorScene.h"
#include "blocks/editor/Pyx_UI_BlockContextMenu.h"
#include "blocks/editor/Pyx_UI_ContextMenuManager.h"
#include "blocks/editor/Pyx_UndoHistory.h"
#include "blocks/serializer/Pyx_ProgramFile.h"
#include "engine/platform/desktop/SdlInput.h"
#include "support/MainGameFixture.h"

using namespace Corvel;
using namespace Corvel::Desktop;
using namespace ZarvoTest;

namespace {

class QuickTaps : public MainGameFixture {
protected:
  static SceneObject* BodyOf(SceneObject* block) { return block->GetChild(0)->GetChild(1); }

  // A move block dragged from the palette into the start block.
  SceneObject* PlaceAMove() {
    std::vector<std::string> names = PaletteNames();
    auto at = std::find(names.begin(), names.end(), "MoveForward");
    if (at == names.end()) return nullptr;
    SceneObject* entry = PaletteEntry(static_cast<int>(at - names.begin()));
    SceneObject* body = BodyOf(CanvasBlocks().front());
    DragAndDrop(Corner(entry) + kGrip, Corner(body) + Vector2{25, -10} + kGrip);
    Step(2);
    return body->ChildCount() > 0 ? body->GetChild(0) : nullptr;
  }
  std::string Program() {
    Pyx_UndoHistory::LayOut(Layout().editor.env.Get());
    return Pyx_ProgramFile::ProgramText(Layout().editor.env.Get());
  }

  // SDL's events, all handed over before one frame is stepped.
  static SDL_Event Key(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    return e;
  }
  static SDL_Event Button(Uint8 button, bool down, Vector2 at) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    // Window points from the top-left; screen pixels from the bottom-left.
    e.button.x = static_cast<Sint32>(at.x);
    e.button.y = static_cast<Sint32>(1080 - at.y);
    return e;
  }
  void WithinOneFrame(const std::vector<SDL_Event>& events) {
    for (const SDL_Event& e : events) input.Handle(e);
    Step(3);
  }

  ScreenMapping mapping{1920, 1080, 1920, 1080};
  SdlInput input{mapping};
};

TEST_F(QuickTaps, AQuickCtrlZUndoesAndAQuickCtrlYRedoes) {
  Enter(1, 1);
  const std::string empty = Program();
  ASSERT_NE(PlaceAMove(), nullptr);
  const std::string placed = Program();
  ASSERT_NE(placed, empty);
  struct Chord {
    SDL_Keycode key;
    const std::string& expected;
    const char* name;
  };
  const Chord chords[] = {{SDLK_z, empty, "Ctrl+Z"}, {SDLK_y, placed, "Ctrl+Y"}};
  for (const Chord& chord : chords) {
    WithinOneFrame({Key(SDLK_LCTRL, true), Key(chord.key, true), Key(chord.key, false), Key(SDLK_LCTRL, false)});
    EXPECT_EQ(Program(), chord.expected) << chord.name;
  }
}

TEST_F(QuickTaps, AQuickRightClickOnABlockOpensTheBlocksMenu) {
  Enter(1, 1);
  SceneObject* move = PlaceAMove();
  ASSERT_NE(move, nullptr);
  const Vector2 grip = Corner(move) + kGrip;
  WithinOneFrame({Button(SDL_BUTTON_RIGHT, true, grip), Button(SDL_BUTTON_RIGHT, false, grip)});
  ASSERT_TRUE(Layout().editor.menus->IsActive());
  EXPECT_EQ(Layout().editor.menus->CurrentContextMenu(), Layout().editor.blockMenu.Get())
      << "the block's menu, not the canvas's";
  EXPECT_EQ(Layout().editor.blockMenu->TargetBlock(), move->GetComponent<I_Pyx_Block>());
}

TEST_F(QuickTaps, AQuickDeleteRemovesTheSelectedBlock) {
  Enter(1, 1);
  SceneObject* move = PlaceAMove();
  ASSERT_NE(move, nullptr);
  Press(Corner(move) + kGrip);  // selected
  Release(Corner(move) + kGrip);
  Step(2);
  const std::string placed = Program();
  WithinOneFrame({Key(SDLK_DELETE, true), Key(SDLK_DELETE, false)});
  EXPECT_NE(Program(), placed);
  EXPECT_EQ(BodyOf(CanvasBlocks().front())->ChildCount(), 0u) << "the move is gone from the start block";
}

} // namespace
