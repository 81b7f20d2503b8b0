#pragma once
// The real main-game scene with a pupil's hand on its coding screen: blocks
// dragged from the palette into the default block, right clicks and keys,
// and the canvas menu (저장하기 / 불러오기) opened and used as a pupil does.
#include <gtest/gtest.h>

#include <string>

#include "blocks/editor/CustomScrollRect.h"
#include "blocks/editor/Pyx_EditorScene.h"
#include "blocks/editor/Pyx_UI_SaveLoadContextMenu.h"
#include "blocks/editor/Pyx_UndoHistory.h"
#include "blocks/serializer/Pyx_ProgramFile.h"
#include "engine/ui/InputField.h"
#include "support/MainGameFixture.h"

namespace ZarvoTest {

class CodingScreenFixture : public MainGameFixture {
protected:
  static Corvel::SceneObject* BodyOf(Corvel::SceneObject* block) { return block->GetChild(0)->GetChild(1); }

  // The palette's `kind` brought into view (its tab pressed) as a pupil does.
  Corvel::SceneObject* Entry(const std::string& kind) { return ShowPaletteEntry(kind); }
  // The palette's `kind` into the default block, first in its body; the
  // block placed, or null when it is not offered or did not land.
  Corvel::SceneObject* DragIntoProgram(const std::string& kind) {
    Corvel::SceneObject* entry = Entry(kind);
    if (!entry) return nullptr;
    Corvel::SceneObject* body = BodyOf(CanvasBlocks().front());
    const int before = body->ChildCount();
    DragAndDrop(Corner(entry) + kGrip, Corner(body) + Corvel::Vector2{25, -10} + kGrip);
    Step(2);
    return body->ChildCount() > before ? body->GetChild(0) : nullptr;
  }
  std::string Program() {
    Pyx_UndoHistory::LayOut(Layout().editor.env.Get());
    return Pyx_ProgramFile::ProgramText(Layout().editor.env.Get());
  }

  void RightClickAt(Corvel::Vector2 at) { ZarvoTest::RightClickAt(*world, at); }
  void Key(Corvel::KeyCode key) {
    Corvel::Input::QueueKey(key, true);
    Step();
    Corvel::Input::QueueKey(key, false);
    Step();
  }

  // The canvas menu, opened with a right click on the bare canvas below
  // the program; null when it did not open.
  Pyx_UI_SaveLoadContextMenu* OpenCanvasMenu() {
    RightClickAt(Centre(Layout().editor.codeScroll->Owner()) + Corvel::Vector2{0, -250});
    auto* menu = dynamic_cast<Pyx_UI_SaveLoadContextMenu*>(Layout().editor.envMenu.Get());
    return menu && menu->Owner()->ActiveInHierarchy() ? menu : nullptr;
  }
  void PressMenuButton(Pyx_UI_SaveLoadContextMenu* menu, const std::string& path) {
    Corvel::Transform* button = menu->Owner()->GetTransform()->Find(path);
    ASSERT_NE(button, nullptr) << path;
    Click(button->Owner());
  }
  void TypeFileName(Pyx_UI_SaveLoadContextMenu* menu, const std::string& name) {
    Click(menu->fileInputField->Owner());
    Type(name);
  }
  // The canvas menu opened, `name` typed and saved, the menu closed.
  void SaveAs(const std::string& name) {
    Pyx_UI_SaveLoadContextMenu* menu = OpenCanvasMenu();
    ASSERT_NE(menu, nullptr) << "the canvas menu did not open";
    TypeFileName(menu, name);
    PressMenuButton(menu, "DefaultButtons/저장");
    PressMenuButton(menu, "DefaultButtons/취소");
  }
};

} // namespace ZarvoTest
