/*
 * Builds the whole coding screen in code and returns its parts in one struct, which the building
 * steps also use to pass parts to each other. The managers and the target come first, then the
 * canvas, switched off while the code area, palette, run bar and menus are added. The drag manager
 * is completed and switched on before the canvas wakes. The execution manager, history and keys
 * follow, then the palette's entries, and the keyboard focus last, as it reads fields set by the
 * earlier steps. Place later puts single blocks on the finished canvas.
 */
#include "blocks/editor/Pyx_EditorScene.h"

#include <nlohmann/json.hpp>

#include "blocks/editor/CustomScrollRect.h"
#include "blocks/editor/Pyx_CanvasSpots.h"
#include "blocks/editor/Pyx_DragDropManager.h"
#include "blocks/editor/Pyx_EditorFocus.h"
#include "blocks/editor/Pyx_EditorKeys.h"
#include "blocks/editor/Pyx_GhostBlock.h"
#include "blocks/editor/Pyx_Pointer.h"
#include "blocks/editor/Pyx_Raycaster.h"
#include "blocks/editor/Pyx_SaveLoadMenuLayout.h"
#include "blocks/editor/Pyx_UI_BlockContextMenu.h"
#include "blocks/editor/Pyx_UI_BlocksSelectionViewer.h"
#include "blocks/editor/Pyx_UI_ContextMenuManager.h"
#include "blocks/editor/Pyx_UI_NewVariablePanel.h"
#include "blocks/editor/Pyx_UI_PanelCancel.h"
#include "blocks/editor/Pyx_UI_SaveLoadContextMenu.h"
#include "blocks/editor/Pyx_UI_SelectionButton.h"
#include "blocks/editor/Pyx_UI_RecentreCanvas.h"
#include "blocks/editor/Pyx_UI_SelectionLook.h"
#include "blocks/editor/Pyx_UI_SelectionPanel.h"
#include "blocks/editor/Pyx_UI_UndoRedoButtons.h"
#include "blocks/editor/Pyx_UiBuild.h"
#include "blocks/editor/Pyx_UndoHistory.h"
#include "blocks/execution/Pyx_ExecutionManager.h"
#include "blocks/model/Pyx_EventsManager.h"
#include "blocks/model/Pyx_ProgrammingEnv.h"
#include "blocks/model/Pyx_TargetObject.h"
#include "blocks/operations/Pyx_VariablesManager.h"
#include "engine/core/SceneObject.h"
#include "engine/math/ColorContrast.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateResource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace Corvel;

namespace {

// The reference size from which the programming environment's own size is reckoned; the panels are
// held to the window's edges instead.
constexpr float kScreenWidth = 1920;
constexpr float kScreenHeight = 1080;
constexpr Color kPaletteColor{0.93f, 0.95f, 0.97f, 1};
constexpr Color kCanvasColor{0.98f, 0.98f, 0.96f, 1};
constexpr Color kInk{0.2f, 0.24f, 0.3f, 1};

using Pyx_UiBuild::Fill;
using Pyx_UiBuild::Paint;
using Pyx_UiBuild::TopLeft;
using Pyx_UiBuild::Write;

// The label is also the object's name. Its ink is worked out from the button's colour, so a new
// colour needs no text colour chosen with it.
Button* MakeButton(SceneObject* parent, const std::string& label, float x, float y, float w, float h, Color color) {
  RectTransform* rect = TopLeft(label, parent, x, y, w, h);
  auto* button = rect->Owner()->AddComponent<Button>();
  button->SetTargetGraphic(Paint(rect, color));
  Write(Fill("Label", rect->Owner()), label, 28, InkOn(color), TextAnchor::MiddleCenter);
  return button;
}

// A rectangle held to its parent's edges: `min` and `max` are its corners'
// anchors, `inset` how far in each corner sits (canvas units, y up), so it
// grows with a window of any size and shape.
RectTransform* Held(const std::string& name, SceneObject* parent, Vector2 min, Vector2 max, Vector2 insetMin,
                    Vector2 insetMax) {
  // Starts with no size, since the anchors and offsets set below decide all four edges. Anchors
  // (0, 0) to (0, 1) with insets (0, 0) and (w, 0) give a strip w wide along the left edge at full
  // height.
  RectTransform* rect = TopLeft(name, parent, 0, 0, 0, 0);
  rect->SetAnchors(min, max);
  rect->SetOffsetMin(insetMin);
  rect->SetOffsetMax(insetMax);
  return rect;
}

// The background is what the field tints as its target graphic, and the text on a filling child is
// what it writes into; both are made before the field so they can be handed to it.
InputField* MakeField(SceneObject* parent, const std::string& name, float x, float y, float w, float h) {
  RectTransform* rect = TopLeft(name, parent, x, y, w, h);
  Image* background = Paint(rect, Color::White());
  Text* text = Write(Fill("Text", rect->Owner()), "", 26, kInk, TextAnchor::MiddleCenter);
  auto* field = rect->Owner()->AddComponent<InputField>();
  field->SetTargetGraphic(background);
  field->SetTextComponent(text);
  return field;
}

// One variable row: the name four levels down in child 0 (where the
// viewer and the panel look for it), the value's field as child 1.
Template VariableRowTemplate() {
  // Places a rectangle from its parent's top-left corner, so in this row only the x offset and the
  // size differ.
  auto rect = [](float x, float w, float h) {
    return nlohmann::json{{"anchorMin", {0, 1}}, {"anchorMax", {0, 1}}, {"pivot", {0, 1}},
                          {"anchoredPosition", {x, 0}}, {"sizeDelta", {w, h}}};
  };
  TemplateNode row{.name = "VariableRow"};
  row.AddComponent("RectTransform", rect(0, 400, 56)).AddComponent("Pyx_UI_VariableViewer");
  TemplateNode name{.name = "Name"};
  name.AddComponent("RectTransform", rect(0, 220, 56)).AddComponent("Image", {{"color", "#FF8C1A"}});
  TemplateNode a{.name = "Frame"};
  a.AddComponent("RectTransform", rect(0, 220, 56));
  TemplateNode b{.name = "Inset"};
  // Set in by 10 on both sides: 10 + 200 + 10 makes up the 220 of its frame.
  b.AddComponent("RectTransform", rect(10, 200, 56));
  TemplateNode label{.name = "Label"};
  label.AddComponent("RectTransform", rect(0, 200, 56))
      .AddComponent("Text", {{"text", ""}, {"fontSize", 26}, {"color", "#14181F"}, {"alignment", 3}});
  // Nodes are joined from the innermost outwards, because each is moved into its parent and can no
  // longer be changed through its old variable.
  b.AddChild(std::move(label));
  a.AddChild(std::move(b));
  name.AddChild(std::move(a));
  row.AddChild(std::move(name));
  TemplateNode value{.name = "Value"};
  // Starts at 230, which leaves a gap of 10 after the name's 220 and ends at the row's full width
  // of 400.
  value.AddComponent("RectTransform", rect(230, 170, 56)).AddComponent("Image", {{"color", "#FFFFFF"}});
  TemplateNode text{.name = "Text", .id = "valueText"};
  text.AddComponent("RectTransform", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}})
      .AddComponent("Text", {{"text", ""}, {"fontSize", 26}, {"color", "#323232"}, {"alignment", 4}});
  value.AddChild(std::move(text));
  // Names the text node by its id, so the two strings must stay the same.
  value.AddComponent("InputField", {{"textComponent", "valueText"}});
  row.AddChild(std::move(value));
  return *Template::FromNode(std::move(row), "VariableRow");
}

Pyx_UI_NewVariablePanel* BuildNewVariablePanel(SceneObject* page) {
  RectTransform* rect = TopLeft("NewVariablePanel", page, 0, 0, 400, 130);
  Write(TopLeft("Caption", rect->Owner(), 0, 0, 400, 50), "새 변수", 28, kInk, TextAnchor::MiddleLeft);
  // The name field is 250 wide, and the button follows at 260 with a width of 140, filling the
  // panel's 400. Both end at 124 of its 130 height.
  MakeField(rect->Owner(), "VariableName", 0, 60, 250, 64);
  MakeButton(rect->Owner(), "만들기", 260, 60, 140, 64, {1, 0.55f, 0.1f, 1});
  auto* panel = rect->Owner()->AddComponent<Pyx_UI_NewVariablePanel>();
  panel->SetRowTemplate(VariableRowTemplate());
  return panel;
}

SceneObject* BuildPage(Pyx_EditorScene& scene, SceneObject* pages, const Pyx_EditorPage& page) {
  RectTransform* rect = TopLeft(page.title, pages, 0, 0, Pyx_EditorScene::kPaletteWidth, 100);
  auto* layout = rect->Owner()->AddComponent<VerticalLayoutGroup>();
  layout->SetPadding({30, 20, 24, 24});
  layout->SetSpacing(22);
  // With all four switched off the layout group only stacks the entries; each keeps the width and
  // height it was made with.
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(false);
  rect->Owner()->AddComponent<Pyx_UI_SelectionPanel>();
  // The variables manager must exist before the pages are built, or it never receives this panel.
  // Should several pages be marked, the last one's panel is the one kept.
  if (page.variables) {
    scene.newVariablePanel = BuildNewVariablePanel(rect->Owner());
    if (scene.variables) scene.variables->newVariablePanel = scene.newVariablePanel.Get();
  }
  return rect->Owner();
}

void BuildPalette(Pyx_EditorScene& scene, SceneObject* canvas, const std::vector<Pyx_EditorPage>& pages) {
  // Held to the left edge at full height: its width is fixed and its height follows the window.
  RectTransform* palette = Held("Palette", canvas, {0, 0}, {0, 1}, {0, 0}, {Pyx_EditorScene::kPaletteWidth, 0});
  Paint(palette, kPaletteColor);
  scene.palette = palette->Owner();
  // Its top is lowered by the tab height, so the tabs lie outside the masked area and do not
  // scroll away with the pages.
  RectTransform* viewport = Held("PaletteViewport", palette->Owner(), {0, 0}, {1, 1}, {0, 0},
                                 {0, -Pyx_EditorScene::kTabHeight});
  Paint(viewport, kPaletteColor);
  viewport->Owner()->AddComponent<RectMask>();
  RectTransform* content = TopLeft("Pages", viewport->Owner(), 0, 0, Pyx_EditorScene::kPaletteWidth, 2600);
  auto* scroll = viewport->Owner()->AddComponent<ScrollView>();
  scroll->SetContent(content);
  scroll->SetViewport(viewport);
  scroll->SetHorizontal(false);
  scroll->SetScrollSensitivity(Pyx_EditorScene::kPaletteWheelStep);
  // Kept in the order of the given pages, so that tab i below can be tied to page i.
  std::vector<SceneObject*> made;
  for (const auto& page : pages) made.push_back(BuildPage(scene, content->Owner(), page));
  scene.selectionViewer = palette->Owner()->AddComponent<Pyx_UI_BlocksSelectionViewer>();
  // The tabs share the palette's width evenly, four pages taking a quarter each. Counting at least
  // one page avoids a division by zero when none are given.
  const float tabWidth = Pyx_EditorScene::kPaletteWidth / static_cast<float>(std::max<std::size_t>(1, pages.size()));
  const Color tabColors[] = {{1, 0.67f, 0.1f, 1}, {0.35f, 0.75f, 0.35f, 1}, {1, 0.55f, 0.1f, 1}, {0.3f, 0.5f, 0.9f, 1}};
  for (std::size_t i = 0; i < pages.size(); ++i) {
    // Each tab is 4 units narrower than its share, which leaves a gap before the next. A fifth
    // page would start the four colours again.
    Button* tab = MakeButton(palette->Owner(), pages[i].title, tabWidth * static_cast<float>(i), 0, tabWidth - 4,
                             Pyx_EditorScene::kTabHeight - 4, tabColors[i % 4]);
    tab->Owner()->AddComponent<Pyx_UI_SelectionButton>()->selectionPanel =
        made[i]->GetComponent<Pyx_UI_SelectionPanel>();
    scene.tabs.emplace_back(tab);
    // The first page starts shown and the others hidden, in step with the first tab.
    made[i]->SetActive(i == 0);
  }
}

// Builds a masked window onto a much larger programming environment, which the scroll component
// moves about inside it. The recentre button belongs to the window and not to the environment, so
// it stays put while the blocks scroll.
void BuildCodeArea(Pyx_EditorScene& scene, SceneObject* canvas, SceneObject* target) {
  const float width = kScreenWidth - Pyx_EditorScene::kPaletteWidth - Pyx_EditorScene::kStageWidth;
  // Between the palette and the stage's strip, above the run bar.
  RectTransform* viewport = Held("CodeArea", canvas, {0, 0}, {1, 1},
                                 {Pyx_EditorScene::kPaletteWidth, Pyx_EditorScene::kRunBarHeight},
                                 {-Pyx_EditorScene::kStageWidth, 0});
  Paint(viewport, kCanvasColor);
  viewport->Owner()->AddComponent<RectMask>();
  viewport->Owner()->AddComponent<Pyx_SpotProgEnvViewport>();
  // Three times the reference code width and three times the reference height, which gives room to
  // scroll both ways.
  RectTransform* envRect = TopLeft("ProgrammingEnv", viewport->Owner(), 0, 0, 3 * width, 3 * kScreenHeight);
  // Switched off while it is put together, so the environment has its target before it wakes. Its
  // own switch goes back on below, but the canvas above it stays off until Build is nearly done.
  envRect->Owner()->SetActive(false);
  Paint(envRect, kCanvasColor);
  auto* env = envRect->Owner()->AddComponent<Pyx_ProgrammingEnv>();
  env->targetActor = target;
  envRect->Owner()->AddComponent<Pyx_SpotProgrammingEnv>();
  envRect->Owner()->SetActive(true);
  scene.env = env;
  auto* scroll = viewport->Owner()->AddComponent<CustomScrollRect>();
  scroll->SetContent(envRect);
  scroll->SetViewport(viewport);
  // Clamped, the canvas cannot be pulled beyond its own edges, and without inertia it stops when
  // the scrolling does.
  scroll->SetMovementType(ScrollMovementType::Clamped);
  scroll->SetInertia(false);
  scene.codeScroll = scroll;
  // Drawn over the canvas, in its bottom-right corner whatever its size.
  Button* recentre = MakeButton(viewport->Owner(), "블록 찾기", 0, 0, 200, 72, {0.3f, 0.55f, 0.9f, 1});
  // The button is made at the top left and then moved: with anchors and pivot in the bottom-right
  // corner, (-20, 20) means 20 units in from the right and 20 up from the bottom.
  auto* corner = recentre->Owner()->GetComponent<RectTransform>();
  corner->SetAnchors({1, 0}, {1, 0});
  corner->SetPivot({1, 0});
  corner->SetAnchoredPosition({-20, 20});
  auto* back = viewport->Owner()->AddComponent<Pyx_UI_RecentreCanvas>();
  back->scroll = scroll;
  back->programmingEnv = env;
  back->button = recentre;
  scene.recentreButton = recentre;
}

// The block menu's title is the block's own words: two lines of room, so
// that the longest block (a variable set to a value) fits.
Pyx_UI_ContextMenu* BuildMenu(SceneObject* parent, const std::string& name, bool blockMenu) {
  constexpr float kWidth = 320;
  constexpr float kInner = kWidth - 32;
  constexpr float kTitleHeight = 76;
  // Below the title's 76 and a gap of 20, each button takes 70: the block menu is 96 + 3 * 70 =
  // 306 high, the plain one 96 + 70 = 166.
  RectTransform* rect = TopLeft(name, parent, 0, 0, kWidth, kTitleHeight + 20 + (blockMenu ? 3 : 1) * 70);
  Paint(rect, Color::White());
  Write(TopLeft("Title", rect->Owner(), 16, 10, kInner, kTitleHeight), "", 24, kInk, TextAnchor::MiddleLeft);
  Pyx_UI_ContextMenu* menu = blockMenu ? rect->Owner()->AddComponent<Pyx_UI_BlockContextMenu>()
                                       : rect->Owner()->AddComponent<Pyx_UI_ContextMenu>();
  float y = kTitleHeight + 20;
  // Null for a plain menu, which then skips both buttons and has its cancel button first, at 96.
  if (auto* block = dynamic_cast<Pyx_UI_BlockContextMenu*>(menu)) {
    MakeButton(rect->Owner(), "복제", 16, y, kInner, 60, {0.3f, 0.55f, 0.9f, 1})
        ->onClick.AddListener({block, &Pyx_UI_BlockContextMenu::Duplicate});
    // Moves y on within the call: the block menu's buttons stand at 96, 166 and, for cancel, 236,
    // ending at 296 of 306.
    MakeButton(rect->Owner(), "삭제", 16, y += 70, kInner, 60, {0.9f, 0.35f, 0.3f, 1})
        ->onClick.AddListener({block, &Pyx_UI_BlockContextMenu::Delete});
    y += 70;
  }
  MakeButton(rect->Owner(), "취소", 16, y, kInner, 60, {0.55f, 0.58f, 0.62f, 1})
      ->onClick.AddListener({menu, &Pyx_UI_ContextMenu::OnClick_Cancel});
  return menu;
}

void BuildMenus(Pyx_EditorScene& scene, SceneObject* canvas) {
  RectTransform* root = Fill("ContextMenus", canvas);
  // Fills the whole canvas and is added before the menus, so it precedes them among the root's
  // children.
  RectTransform* catcher = Fill("PanelCancel", root->Owner());
  Paint(catcher, {0, 0, 0, 0.08f});
  catcher->Owner()->AddComponent<Pyx_UI_PanelCancel>();
  scene.panelCancel = catcher->Owner();
  // BuildMenu returns the base type; the cast succeeds because the flag asks for a block menu.
  scene.blockMenu = dynamic_cast<Pyx_UI_BlockContextMenu*>(BuildMenu(root->Owner(), "BlockMenu", true));
  Pyx_UI_ContextMenu* envMenu = Pyx_SaveLoadMenuLayout::BuildMenu(root->Owner());
  scene.envMenu = envMenu;
  scene.menus = root->Owner()->AddComponent<Pyx_UI_ContextMenuManager>();
  scene.menus->panelCancel = catcher->Owner();
}

void BuildRunBar(Pyx_EditorScene& scene, SceneObject* canvas) {
  // Spans the bottom edge from the palette to the stage's strip, directly under the code area.
  // Build and the focus code both look it up by the name RunBar.
  RectTransform* bar = Held("RunBar", canvas, {0, 0}, {1, 0}, {Pyx_EditorScene::kPaletteWidth, 0},
                            {-Pyx_EditorScene::kStageWidth, Pyx_EditorScene::kRunBarHeight});
  Paint(bar, {0.85f, 0.88f, 0.92f, 1});
  // Play covers 30 to 230 and stop 250 to 450, so the undo buttons, placed from 470, keep the same
  // gap of 20.
  scene.playButton = MakeButton(bar->Owner(), "▶ 실행", 30, 15, 200, 80, {0.3f, 0.7f, 0.35f, 1});
  // Deep enough a red for its white label to stand out.
  scene.stopButton = MakeButton(bar->Owner(), "■ 정지", 250, 15, 200, 80, {0.79f, 0.24f, 0.24f, 1});
}

} // namespace

Pyx_EditorScene Pyx_EditorScene::Build(const std::vector<Pyx_EditorPage>& pages, SceneObject* target) {
  Pyx_EditorScene scene;
  // A surrounding scene may already have an event system, and then that one is used.
  if (!EventSystem::Current()) SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
  scene.events = SceneObject::Create("EventsManager")->AddComponent<Pyx_EventsManager>();
  scene.variables = SceneObject::Create("VariablesManager")->AddComponent<Pyx_VariablesManager>();
  if (!target) target = SceneObject::Create("TargetActor");
  // A target that already has the component keeps it, so it does not get a second one.
  scene.target = target->GetComponent<Pyx_TargetObject>() ? target->GetComponent<Pyx_TargetObject>()
                                                          : target->AddComponent<Pyx_TargetObject>();

  // Built switched off, so every part wakes up with the editor in place.
  RectTransform* root = RectTransform::Create("EditorCanvas");
  root->Owner()->SetActive(false);
  scene.canvas = root->Owner()->AddComponent<Canvas>();
  // The reference layout fits whole inside a window of any shape; what a
  // window has beyond it, the panels held to the edges grow into.
  root->Owner()->AddComponent<CanvasScaler>()->SetMatchMode(ScreenMatchMode::Expand);
  auto* raycaster = root->Owner()->AddComponent<GraphicRaycaster>();
  BuildCodeArea(scene, root->Owner(), target);
  BuildPalette(scene, root->Owner(), pages);
  BuildRunBar(scene, root->Owner());
  BuildMenus(scene, root->Owner());
  // A point without size, moved to the canvas's bottom-left corner. The drag manager gets it as
  // the parent for carried blocks, and being added after the panels it is the root's last child.
  RectTransform* pointer = TopLeft("Pointer", root->Owner(), 0, 0, 0, 0);
  pointer->SetAnchors({0, 0}, {0, 0});
  pointer->Owner()->AddComponent<Pyx_Pointer>();

  SceneObject* editor = SceneObject::Create("DragDropManager");
  // Off until the pointer object, the ghost and the raycaster are in place, so the manager does
  // not wake half set up.
  editor->SetActive(false);
  scene.ghost = Pyx_GhostBlock::Create();
  scene.dragDrop = editor->AddComponent<Pyx_DragDropManager>();
  scene.dragDrop->draggedObjectsTransform = pointer->Owner();
  scene.dragDrop->_ghostBlock = scene.ghost.Get();
  editor->AddComponent<Pyx_Raycaster>()->m_Raycasters.emplace_back(raycaster);
  editor->SetActive(true);
  root->Owner()->SetActive(true);

  // The buttons can be wired only now, since their listeners hold the manager itself.
  scene.execution = SceneObject::Create("ExecutionManager")->AddComponent<Pyx_ExecutionManager>();
  scene.playButton->onClick.AddListener({scene.execution.Get(), &Pyx_ExecutionManager::Play});
  scene.stopButton->onClick.AddListener({scene.execution.Get(), &Pyx_ExecutionManager::Stop});
  // Made once the canvas is awake, so that they find the environment.
  SceneObject* history = SceneObject::Create("UndoHistory");
  scene.history = history->AddComponent<Pyx_UndoHistory>();
  scene.keys = history->AddComponent<Pyx_EditorKeys>();
  history->AddComponent<Pyx_UI_SelectionLook>();
  Pyx_UndoButtons undo = Pyx_SaveLoadMenuLayout::BuildUndoButtons(root->Owner()->FindChild("RunBar"), scene.history.Get(), {470, 23});
  scene.undoButton = undo.undo;
  scene.redoButton = undo.redo;
  auto* greying = history->AddComponent<Pyx_UI_UndoRedoButtons>();
  greying->undoButton = undo.undo;
  greying->redoButton = undo.redo;
  // Page i's templates go to panel i, so tabs, pages and entries all share one index.
  for (std::size_t i = 0; i < pages.size(); ++i) {
    for (const auto& path : pages[i].templates) scene.selectionViewer->AddTemplateToPanel(path, static_cast<int>(i));
  }
  // Comes last because it reads the run bar, the execution manager, the history, the keys and the
  // buttons from the finished scene.
  Pyx_EditorFocus::Attach(scene);
  return scene;
}

// Returns null when there is no environment or the template does not load. The block becomes a
// child of the environment first and is then moved to the given point.
SceneObject* Pyx_EditorScene::Place(const std::string& templatePath, Vector2 screenTopLeft) const {
  if (!env) return nullptr;
  SceneObject* block = Resources::InstantiateTemplate(templatePath, env->Owner());
  if (!block) return nullptr;
  block->GetTransform()->SetPosition({screenTopLeft.x, screenTopLeft.y, 0});
  // A block with a stack is registered for the environment's target at once, as no drop will do
  // it; other blocks are just placed.
  if (auto* stack = block->GetComponent<I_Pyx_BlocksStack>(); stack && execution) {
    execution->AddToBlocksStackArray(stack, env->TargetObject());
  }
  return block;
}

// The factor from canvas units to the scaled canvas. It falls back to 1 without a canvas or with a
// scale of zero or less, so the result is above zero and can be divided by.
float Pyx_EditorScene::Scale() const {
  auto* rect = canvas ? canvas->Owner()->GetComponent<RectTransform>() : nullptr;
  return rect && rect->LocalScale().x > 0 ? rect->LocalScale().x : 1.0f;
}

std::vector<Pyx_EditorPage> Pyx_EditorScene::DefaultPages() {
  // The order here is the order of the tabs and of their colours. The flag on the third page gives
  // it the new-variable panel above its blocks.
  return {
      {"이벤트",
       {"Blocks/WhenPlayClicked", "Blocks/WhenKeyPressed", "Blocks/WhenJoystickKeyPressed", "Blocks/Repeat",
        "Blocks/RepeatForever", "Blocks/RepeatUntil", "Blocks/If", "Blocks/IfElse", "Blocks/Wait", "Blocks/BreakLoop"}},
      {"연산",
       {"Blocks/Number", "Blocks/Sum", "Blocks/Minus", "Blocks/Multiply", "Blocks/Division", "Blocks/Random",
        "Blocks/Equal", "Blocks/BiggerThan", "Blocks/And", "Blocks/Or", "Blocks/Not", "Blocks/Nand", "Blocks/Nor",
        "Blocks/Xor", "Blocks/Xnor", "Blocks/KeyPressed", "Blocks/JoystickKeyPressed"}},
      {"변수", {"Blocks/SetVariable", "Blocks/AddVariable", "Blocks/Variable"}, true},
      {"동작",
       {"Blocks/SlideForward", "Blocks/RotateAxis", "Blocks/TranslateToPosition", "Blocks/ChangeColor",
        "Blocks/PlaySound"}},
  };
}
