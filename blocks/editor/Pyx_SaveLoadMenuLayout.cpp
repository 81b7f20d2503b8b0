/*
 * Builds two pieces of editor interface out of plain scene objects and wires each button straight
 * to a method of its target. BuildMenu makes the menu component first, then hands it the objects
 * it works with: the toggle group and row template, the name field, the status line and the button
 * panels. BuildUndoButtons uses the same button helper with the undo history as the target.
 */
#include "blocks/editor/Pyx_SaveLoadMenuLayout.h"

#include <string>

#include "blocks/editor/Pyx_UI_SaveLoadContextMenu.h"
#include "blocks/editor/Pyx_UndoHistory.h"
#include "blocks/editor/Pyx_UiBuild.h"
#include "engine/core/SceneObject.h"
#include "engine/math/ColorContrast.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace Corvel;

namespace {

constexpr Color kInk{0.2f, 0.24f, 0.3f, 1};
constexpr Color kGo{0.3f, 0.55f, 0.9f, 1};
constexpr Color kDanger{0.9f, 0.35f, 0.3f, 1};
constexpr Color kQuiet{0.55f, 0.58f, 0.62f, 1};
constexpr Color kStep{0.48f, 0.32f, 0.8f, 1};  // deep enough for a white label
constexpr float kRowHeight = 56;

using Pyx_UiBuild::Fill;
using Pyx_UiBuild::Paint;
using Pyx_UiBuild::TopLeft;
using Pyx_UiBuild::Write;

// Serves both the menu and the undo history, since the listener pairs an object with a method of
// its own class. The text doubles as the scene object's name, and InkOn picks the label's colour
// from the button's colour.
template <class Menu>
Button* Action(SceneObject* parent, const std::string& text, float x, float y, float w, Color color, Menu* menu,
               void (Menu::*call)()) {
  RectTransform* rect = TopLeft(text, parent, x, y, w, 64);
  auto* button = rect->Owner()->AddComponent<Button>();
  button->SetTargetGraphic(Paint(rect, color));
  Write(Fill("Label", rect->Owner()), text, 26, InkOn(color), TextAnchor::MiddleCenter);
  button->onClick.AddListener({menu, call});
  return button;
}

// The list of files: a scroll view whose content stacks the rows, with the
// inactive row that each file's row is copied from.
void BuildFileList(Pyx_UI_SaveLoadContextMenu* menu, SceneObject* root) {
  // The window is 330 high: five rows of 56 with four gaps of 4 take 296 and fit, while a sixth
  // brings the stack to 356 and needs scrolling.
  RectTransform* viewport = TopLeft("Files", root, 20, 80, Pyx_SaveLoadMenuLayout::kWidth - 40, 330);
  Paint(viewport, {0.95f, 0.96f, 0.98f, 1});
  viewport->Owner()->AddComponent<RectMask>();
  RectTransform* content = TopLeft("Content", viewport->Owner(), 0, 0, Pyx_SaveLoadMenuLayout::kWidth - 40, 330);
  auto* stack = content->Owner()->AddComponent<VerticalLayoutGroup>();
  // Rows keep the height they were made with, so a short list is not stretched to fill the window.
  stack->SetChildControlHeight(false);
  stack->SetChildForceExpandHeight(false);
  stack->SetSpacing(4);
  menu->scrollContentTG = content->Owner()->AddComponent<ToggleGroup>();
  auto* scroll = viewport->Owner()->AddComponent<ScrollView>();
  scroll->SetViewport(viewport);
  scroll->SetContent(content);
  scroll->SetHorizontal(false);

  RectTransform* row = TopLeft("FileRow", content->Owner(), 0, 0, Pyx_SaveLoadMenuLayout::kWidth - 40, kRowHeight);
  auto* toggle = row->Owner()->AddComponent<Toggle>();
  toggle->SetTargetGraphic(Paint(row, Color::White()));
  RectTransform* check = TopLeft("Chosen", row->Owner(), 0, 0, 8, kRowHeight);
  toggle->SetCheckGraphic(Paint(check, kGo));
  Write(TopLeft("Name", row->Owner(), 20, 0, Pyx_SaveLoadMenuLayout::kWidth - 80, kRowHeight), "", 26, kInk,
        TextAnchor::MiddleLeft);
  // The pattern row stays a child of the content, so code that walks the content's children meets
  // it among the files' rows.
  row->Owner()->SetActive(false);
  menu->itemToggleTemplate = row->Owner();
}

SceneObject* Panel(const std::string& name, SceneObject* root, const std::string& question) {
  // The three panels get the same place, y 560 to 690 in a menu 700 high, so one at a time should
  // be active or they overlap. An empty question leaves the text object out.
  RectTransform* panel = TopLeft(name, root, 0, 560, Pyx_SaveLoadMenuLayout::kWidth, 130);
  if (!question.empty()) Write(TopLeft("Question", panel->Owner(), 20, 0, 520, 50), question, 26, kInk, TextAnchor::MiddleLeft);
  return panel->Owner();
}

} // namespace

Pyx_UI_SaveLoadContextMenu* Pyx_SaveLoadMenuLayout::BuildMenu(SceneObject* parent) {
  RectTransform* rect = TopLeft("SaveLoadMenu", parent, 0, 0, kWidth, kHeight);
  SceneObject* root = rect->Owner();
  Paint(rect, Color::White());
  // The title is child 0, where every menu keeps it.
  Write(TopLeft("Title", root, 20, 10, kWidth - 40, 60), "저장하기 / 불러오기", 30, kInk, TextAnchor::MiddleLeft);
  auto* menu = root->AddComponent<Pyx_UI_SaveLoadContextMenu>();
  // The component has to exist before the list is built, because BuildFileList stores the toggle
  // group and the row template in it.
  BuildFileList(menu, root);

  // The field says what it is for: a pupil types the program's name there.
  Write(TopLeft("FileNameLabel", root, 20, 425, 140, 60), "파일 이름", 26, kInk, TextAnchor::MiddleLeft);
  RectTransform* fieldRect = TopLeft("FileName", root, 160, 425, kWidth - 180, 60);
  auto* input = fieldRect->Owner()->AddComponent<InputField>();
  input->SetTargetGraphic(Paint(fieldRect, {0.92f, 0.93f, 0.95f, 1}));
  input->SetTextComponent(Write(Fill("Text", fieldRect->Owner()), "", 26, kInk, TextAnchor::MiddleCenter));
  menu->fileInputField = input;
  menu->statusText = Write(TopLeft("Status", root, 20, 495, kWidth - 40, 56), "", 22, kDanger, TextAnchor::MiddleLeft);

  using Menu = Pyx_UI_SaveLoadContextMenu;
  SceneObject* buttons = Panel("DefaultButtons", root, "");
  // Menu is named explicitly so that a method inherited from a base class converts to the
  // parameter's type; deducing it from both the object and the method could give two different
  // classes. The four buttons run from 20 to 540 with gaps of 10, which leaves a margin of 20 on
  // each side.
  Action<Menu>(buttons, "저장", 20, 40, 120, kGo, menu, &Menu::ConfirmSave);
  Action<Menu>(buttons, "불러오기", 150, 40, 120, kGo, menu, &Menu::Load);
  Action<Menu>(buttons, "삭제", 280, 40, 120, kDanger, menu, &Menu::ConfirmDelete);
  Action<Menu>(buttons, "취소", 410, 40, 130, kQuiet, menu, &Menu::Cancel);
  SceneObject* replace = Panel("ConfirmReplace", root, "같은 이름의 파일을 바꿀까요?");
  Action<Menu>(replace, "바꾸기", 20, 60, 250, kGo, menu, &Menu::Save);
  Action<Menu>(replace, "돌아가기", 290, 60, 250, kQuiet, menu, &Menu::CancelConfirm);
  SceneObject* remove = Panel("ConfirmDelete", root, "이 파일을 지울까요?");
  Action<Menu>(remove, "지우기", 20, 60, 250, kDanger, menu, &Menu::Delete);
  Action<Menu>(remove, "돌아가기", 290, 60, 250, kQuiet, menu, &Menu::CancelConfirm);
  menu->panelDefaultButtonsGO = buttons;
  menu->panelConfirmReplaceGO = replace;
  menu->panelConfirmDeleteGO = remove;
  // The question panels start hidden and the default buttons stay active, so the menu first shows
  // its four plain actions.
  replace->SetActive(false);
  remove->SetActive(false);
  root->SetActive(false);
  return menu;
}

Pyx_UndoButtons Pyx_SaveLoadMenuLayout::BuildUndoButtons(SceneObject* parent, Pyx_UndoHistory* history,
                                                          Vector2 topLeft) {
  Pyx_UndoButtons made;
  // In colour: they grey out only while they cannot act (Pyx_UI_UndoRedoButtons).
  made.undo = Action<Pyx_UndoHistory>(parent, "되돌리기", topLeft.x, topLeft.y, 200, kStep, history,
                                      &Pyx_UndoHistory::OnClick_Undo);
  // 210 is the button width of 200 plus a gap of 10: with topLeft.x at 20, undo covers 20 to 220
  // and redo 230 to 430.
  made.redo = Action<Pyx_UndoHistory>(parent, "되돌리기 취소", topLeft.x + 210, topLeft.y, 200, kStep, history,
                                      &Pyx_UndoHistory::OnClick_Redo);
  return made;
}
