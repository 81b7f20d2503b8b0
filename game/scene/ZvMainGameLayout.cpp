#include "game/scene/ZvLastProgramOffer.h"
#include "game/scene/ZvMainGameLayout.h"

#include <optional>

#include "blocks/editor/CustomScrollRect.h"
#include "blocks/editor/Pyx_EditorFocus.h"
#include "blocks/editor/Pyx_RunKeys.h"
#include "blocks/editor/Pyx_UndoHistory.h"
#include "blocks/editor/Pyx_UI_BlocksSelectionViewer.h"
#include "blocks/editor/Pyx_UiBuild.h"
#include "blocks/execution/Pyx_ExecutionManager.h"
#include "blocks/model/Pyx_ProgrammingEnv.h"
#include "engine/core/SceneObject.h"
#include "engine/math/ColorContrast.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/focus/HFocusGroup.h"
#include "game/scene/ZvPaletteCategories.h"
#include "game/scene/ZvRunBarButtons.h"
#include "game/scene/ZvScene_MainGame.h"
#include "game/scene/ZvStageViewport.h"
#include "game/stage/view/ZvCameraController.h"
#include "game/stage/view/ZvStageCover.h"
#include "game/stage/view/ZvStageView.h"

namespace Halvorn::Zarvo {

namespace {

constexpr const char* kPictures = "05. Gui/Pictures/";  // names without extension

std::optional<ZvMainGameLayout> s_current;

// A button painted with one of the shipped button pictures, with an icon on
// its left and a label; the label is dark on light pictures.
Corvel::Button* PictureButton(Corvel::SceneObject* parent, const std::string& name, const std::string& picture,
                              const std::string& icon, float x, float y, float w, float h) {
  Corvel::RectTransform* rect = Pyx_UiBuild::TopLeft(name, parent, x, y, w, h);
  Corvel::Image* background = Pyx_UiBuild::Paint(rect, Corvel::Color::White());
  background->SetSprite(std::string(kPictures) + picture);
  auto* button = rect->Owner()->AddComponent<Corvel::Button>();
  button->SetTargetGraphic(background);
  Corvel::RectTransform* mark = Pyx_UiBuild::TopLeft("Icon", rect->Owner(), (w - 56) / 2, (h - 56) / 2, 56, 56);
  Corvel::Image* image = Pyx_UiBuild::Paint(mark, Corvel::Color::White());
  image->SetSprite(std::string(kPictures) + icon);
  image->SetRaycastTarget(false);
  return button;
}

// The two code panels fade as one: each gets a canvas group.
Corvel::CanvasGroup* GroupOf(Corvel::SceneObject* object) {
  if (!object) return nullptr;
  auto* group = object->GetComponent<Corvel::CanvasGroup>();
  return group ? group : object->AddComponent<Corvel::CanvasGroup>();
}

// Held to the canvas's top-right corner, left of the stage's strip, at any
// window size; the button over the stage marks itself, so the board keeps
// out from under it once the panels fold away.
void HoldBesideStrip(Corvel::Button* button) {
  auto* rect = button->Owner()->GetComponent<Corvel::RectTransform>();
  rect->SetAnchors({1, 1}, {1, 1});
  rect->SetPivot({1, 1});
  rect->SetAnchoredPosition({-Pyx_EditorScene::kStageWidth - 16, -16});
  button->Owner()->AddComponent<ZvStageCover>();
}

// The pair sits in the canvas's top-right corner, outside both panels, so
// that it stays to be pressed while they are hidden.
void BuildPanelButtons(ZvMainGameLayout& layout, Pyx_ExecutionManager& execution) {
  Corvel::SceneObject* root = layout.editor.canvas->Owner();
  const float size = ZvMainGameLayout::kPanelButtonWidth;
  Corvel::Button* hide = PictureButton(root, "HideButton", "Button_Blue", "Icon_Hide", 0, 16, size, size);
  Corvel::Button* show = PictureButton(root, "ShowButton", "Button_Blue", "Icon_Show", 0, 16, size, size);
  HoldBesideStrip(hide);
  HoldBesideStrip(show);
  // After the run bar in the keyboard's Tab order.
  HFocusGroup::AddTo(hide->Owner(), Pyx_EditorFocus::kRunBarOrder + 1, eFocusKind::Panel);
  HFocusGroup::AddTo(show->Owner(), Pyx_EditorFocus::kRunBarOrder + 1, eFocusKind::Panel);
  // Above the panels, under the menus and the pointer's blocks.
  if (Corvel::SceneObject* bar = root->FindChild("RunBar")) {
    const int above = bar->GetSiblingIndex() + 1;
    hide->Owner()->SetSiblingIndex(above);
    show->Owner()->SetSiblingIndex(above);
  }
  Corvel::SceneObject* palette = layout.editor.palette.Get();
  Corvel::SceneObject* canvas = layout.editor.codeScroll->Owner();
  GroupOf(palette);
  GroupOf(canvas);
  execution.CodeBlockPanel_1 = palette;
  execution.CodeBlockPanel_2 = canvas;
  execution.HideButton = hide->Owner();
  execution.ShowButton = show->Owner();
  hide->onClick.AddListener({&execution, &Pyx_ExecutionManager::OnClick_BlockPanel_Hide});
  show->onClick.AddListener({&execution, &Pyx_ExecutionManager::OnClick_BlockPanel_Hide});
  execution.HidePanel = false;
  hide->Owner()->SetActive(true);
  show->Owner()->SetActive(false);
  layout.hideButton = hide;
  layout.showButton = show;
}

// Hidden until a level has something to say there.
Corvel::Text* BuildPaletteNote(Corvel::SceneObject* palette) {
  Corvel::RectTransform* strip = Corvel::RectTransform::Create("PaletteNote", palette);
  strip->SetAnchors({0, 0}, {1, 0});
  strip->SetPivot({0.5f, 0});
  strip->SetSizeDelta({0, ZvMainGameLayout::kPaletteNoteHeight});
  strip->SetAnchoredPosition({0, 0});
  Pyx_UiBuild::Paint(strip, {0.85f, 0.88f, 0.92f, 1});
  Corvel::Text* text = Pyx_UiBuild::Write(Pyx_UiBuild::Fill("Text", strip->Owner(), 8), "", 26, {0.2f, 0.24f, 0.3f, 1},
                                          Corvel::TextAnchor::MiddleCenter);
  strip->Owner()->SetActive(false);
  return text;
}

// The board fills the strip right of the canvas, or the whole window while
// the panels are folded; ZvStageViewport keeps the camera's rectangle and
// distance on that at every window size.
Corvel::Camera* BuildStage() {
  ZvCameraController* controller = nullptr;
  Corvel::Camera* camera = ZvStageView::MakeCamera(controller);
  auto* viewport = camera->Owner()->AddComponent<ZvStageViewport>();
  viewport->camera = camera;
  viewport->controller = controller;
  ZvStageView::MakeSun();
  return camera;
}

// Once the editor is in place: the strip begins at the canvas's edge, and
// the run bar stays over the board while the panels are folded.
void HoldStage(ZvMainGameLayout& layout) {
  auto* viewport = layout.camera->Owner()->GetComponent<ZvStageViewport>();
  viewport->codeArea = layout.editor.codeScroll->Owner()->GetComponent<Corvel::RectTransform>();
  viewport->execution = layout.editor.execution;
  if (Corvel::SceneObject* bar = layout.editor.canvas->Owner()->FindChild("RunBar")) bar->AddComponent<ZvStageCover>();
  viewport->Refresh();
}

} // namespace

ZvMainGameLayout ZvMainGameLayout::Build(ZvScene_MainGame& scene) {
  ZvMainGameLayout layout;
  layout.camera = BuildStage();
  // A page per category; each level fills the pages its blocks need.
  layout.editor = Pyx_EditorScene::Build(ZvPaletteCategories::Pages());
  Pyx_EditorScene& editor = layout.editor;
  for (std::size_t i = 0; i < editor.tabs.size(); ++i) {
    const Corvel::Color colour = ZvPaletteCategories::Colour(static_cast<ePaletteCategory>(i));
    if (Corvel::Graphic* paint = editor.tabs[i]->TargetGraphic()) paint->SetColor(colour);
    if (auto* label = editor.tabs[i]->Owner()->GetComponentInChildren<Corvel::Text>()) label->SetColor(Corvel::InkOn(colour));
  }
  BuildPanelButtons(layout, *editor.execution);
  // The window's Escape closes its popups first, then stops the run.
  if (auto* keys = editor.history ? editor.history->Owner()->GetComponent<Pyx_RunKeys>() : nullptr) {
    keys->escapeStops = false;
  }
  ZvRunBarButtons::Build(layout);
  HoldStage(layout);
  layout.paletteNote = BuildPaletteNote(editor.palette.Get());

  ZvScene_MainGame::NBlockEngine& engine = scene.BlockEngine;
  engine.BlockEngineRoot = editor.canvas->Owner();
  engine.ProgrammingEnv = editor.env.Get();
  engine.CanvasProgrammingEnvs = GroupOf(editor.codeScroll->Owner());
  engine.CanvasUserEditBlocks = GroupOf(editor.env->Owner());
  engine.UserEditBlockRoot = editor.env->Owner()->GetTransform();
  engine.Palette = editor.selectionViewer.Get();
  engine.Execution = editor.execution.Get();
  if (editor.envMenu) ZvLastProgramOffer::Build(*editor.envMenu, scene);
  // The level's block set waits here, switched off: its blocks only feed
  // the palette.
  Corvel::SceneObject* blockRoot = Corvel::SceneObject::Create("CodeBlockRoot", scene.Owner());
  blockRoot->SetActive(false);
  engine.CodeBlockRoot = blockRoot->GetTransform();
  s_current = layout;
  return layout;
}

void ZvMainGameLayout::SetPaletteNote(const std::string& line) const {
  Corvel::Text* text = paletteNote.Get();
  Corvel::SceneObject* palette = editor.palette.Get();
  Corvel::SceneObject* viewport = palette ? palette->FindChild("PaletteViewport") : nullptr;
  auto* rect = viewport ? dynamic_cast<Corvel::RectTransform*>(viewport->GetTransform()) : nullptr;
  if (!text || !rect) return;
  const bool shown = !line.empty();
  const bool wasShown = text->Owner()->Parent()->ActiveSelf();
  text->SetText(line);
  text->Owner()->Parent()->SetActive(shown);
  if (shown != wasShown) {
    const float change = shown ? -kPaletteNoteHeight : kPaletteNoteHeight;
    rect->SetSizeDelta(rect->SizeDelta() + Corvel::Vector2{0, change});
  }
}

const ZvMainGameLayout* ZvMainGameLayout::Current() { return s_current ? &*s_current : nullptr; }

} // namespace Halvorn::Zarvo
