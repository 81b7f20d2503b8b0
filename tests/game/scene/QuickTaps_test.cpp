// A child's quick tap on the coding screen falls between two frames: every
// SDL event of a key chord or a click arrives before the next frame. The
// events go through the desktop input layer into the real main-game scene,
// and each tap must do what a slow one does.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "blocks/editor/Pyx_EditorScene.h"
#include "blocks/editor/Pyx_UI_BlockContextMenu.h"
#include "blocks/editor/Pyx_UI_ContextMenuManager.h"
#include "blocks/editor/Pyx_UndoHistory.h"
#include "blocks/serializer/Pyx_ProgramFile.h"
#include "engine/platform/desktop/SdlInput.h"
#include "engine/platform/desktop/SdlTestEvents.h"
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

  // Every event of a tap handed over before the next frame is stepped.
  void KeysWithinOneFrame(const std::vector<SdlKey>& keys) {
    HandleKeys(input, keys);
    Step(3);
  }
  void RightClickWithinOneFrame(Vector2 at) {
    HandleClick(input, SdlButton::Right, at, 1080);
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
    const char* key;
    const std::string& expected;
  };
  const Chord chords[] = {{"Z", empty}, {"Y", placed}};
  for (const Chord& chord : chords) {
    KeysWithinOneFrame({{"Left Ctrl", true}, {chord.key, true}, {chord.key, false}, {"Left Ctrl", false}});
    EXPECT_EQ(Program(), chord.expected) << "Ctrl+" << chord.key;
  }
}

TEST_F(QuickTaps, AQuickRightClickOnABlockOpensTheBlocksMenu) {
  Enter(1, 1);
  SceneObject* move = PlaceAMove();
  ASSERT_NE(move, nullptr);
  const Vector2 grip = Corner(move) + kGrip;
  RightClickWithinOneFrame(grip);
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
  KeysWithinOneFrame({{"Delete", true}, {"Delete", false}});
  EXPECT_NE(Program(), placed);
  EXPECT_EQ(BodyOf(CanvasBlocks().front())->ChildCount(), 0u) << "the move is gone from the start block";
}

} // namespace
