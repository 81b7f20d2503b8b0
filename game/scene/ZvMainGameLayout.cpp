#include "game/scene/ZvLastProgramOffer.h"
#include "game/scene/ZvMainGameLayout.h"

#include <optional>

#include "blocks/editor/CustomScrollRect.h"
#include "blocks/editor/Pyx_UI_BlocksSelectionViewer.h"
#include "blocks/editor/Pyx_UiBuild.h"
#include "blocks/execution/Pyx_ExecutionManager.h"
#include "blocks/model/Pyx_ProgrammingEnv.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scene/ZvScene_MainGame.h"
#include "game/stage/view/ZvCameraController.h"
#include "game/stage/view/ZvStageView.h"

namespace Halvorn::Zarvo {

namespace {

constexpr float kScreenWidth = 1920;
constexpr float kScreenHeight = 1080;
constexpr float kStageDistance = 28.0f;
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

// The pair sits in the canvas's top-right corner, outside both panels, so
// that it stays to be pressed while they are hidden.
void BuildPanelButtons(ZvMainGameLayout& layout, Pyx_ExecutionManager& execution) {
  Corvel::SceneObject* root = layout.editor.canvas->Owner();
  const float x = kScreenWidth - Pyx_EditorScene::kStageWidth - ZvMainGameLayout::kPanelButtonWidth - 16;
  const float size = ZvMainGameLayout::kPanelButtonWidth;
  Corvel::Button* hide = PictureButton(root, "HideButton", "Button_Blue", "Icon_Hide", x, 16, size, size);
  Corvel::Button* show = PictureButton(root, "ShowButton", "Button_Blue", "Icon_Show", x, 16, size, size);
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

// The board fills the strip right of the canvas; the camera's own
// rectangle keeps it there at every window size.
Corvel::Camera* BuildStage() {
  ZvCameraController* controller = nullptr;
  Corvel::Camera* camera = ZvStageView::MakeCamera(controller);
  const float left = (kScreenWidth - Pyx_EditorScene::kStageWidth) / kScreenWidth;
  camera->SetViewportRect({left, 0, 1 - left, 1});
  // The strip is narrow: from farther away the whole width of the board fits.
  controller->Setting.Distance = kStageDistance;
  controller->Setting.MaxZoomLimit = kStageDistance + 4;
  ZvStageView::MakeSun();
  return camera;
}

} // namespace

ZvMainGameLayout ZvMainGameLayout::Build(ZvScene_MainGame& scene) {
  ZvMainGameLayout layout;
  layout.camera = BuildStage();
  // One page, with the new-variable panel on top for the levels that
  // offer variable blocks.
  layout.editor = Pyx_EditorScene::Build({{kPageTitle, {}, true}});
  Pyx_EditorScene& editor = layout.editor;
  BuildPanelButtons(layout, *editor.execution);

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

const ZvMainGameLayout* ZvMainGameLayout::Current() { return s_current ? &*s_current : nullptr; }

} // namespace Halvorn::Zarvo
