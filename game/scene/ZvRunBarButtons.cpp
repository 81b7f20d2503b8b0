/*
 * Fits the step and speed buttons into the run bar between stop and undo, and attaches the
 * components that pace a run and show its live values. It works on an editor that is already
 * built, moving its four buttons before adding its own. Both components share the editor's
 * execution manager and code scroll area, and the results are stored in the layout. Each call adds
 * new buttons, components and listeners, so it should run once per layout.
 */
#include "game/scene/ZvRunBarButtons.h"

#include "blocks/editor/CustomScrollRect.h"
#include "blocks/editor/Pyx_UI_LiveValues.h"
#include "blocks/editor/Pyx_UiBuild.h"
#include "blocks/execution/Pyx_ExecutionManager.h"
#include "blocks/model/Pyx_ProgrammingEnv.h"
#include "engine/core/SceneObject.h"
#include "engine/math/ColorContrast.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scene/ZvMainGameLayout.h"
#include "game/scene/ZvRunPace.h"

namespace Halvorn::Zarvo {

namespace {

// Left edge and width of each button along the bar, in reference pixels.
struct Slot {
  float x, width;
};
// Neighbours stand 8 pixels apart: play ends at 16 + 130 = 146 and stop starts at 154. Widening
// one means shifting every slot to its right.
constexpr Slot kPlay{16, 130};
constexpr Slot kStop{154, 130};
constexpr Slot kStep{292, 140};
constexpr Slot kSpeed{440, 140};
constexpr Slot kUndo{588, 130};
constexpr Slot kRedo{726, 184};
constexpr float kTall = 80;
constexpr float kTop = 15;

// Changes only the horizontal place and width; the button keeps its own height and vertical
// position. A missing button is skipped.
void Move(Corvel::Button* button, Slot slot) {
  auto* rect = button ? button->Owner()->GetComponent<Corvel::RectTransform>() : nullptr;
  if (!rect) return;
  rect->SetAnchoredPosition({slot.x, rect->AnchoredPosition().y});
  rect->SetSizeDelta({slot.width, rect->SizeDelta().y});
}

// Hands the text back through `label`, so the caller can change the words later.
Corvel::Button* BarButton(Corvel::SceneObject* bar, const std::string& name, const std::string& words, Slot slot,
                          Corvel::Color colour, Corvel::Text*& label) {
  Corvel::RectTransform* rect = Pyx_UiBuild::TopLeft(name, bar, slot.x, kTop, slot.width, kTall);
  auto* button = rect->Owner()->AddComponent<Corvel::Button>();
  button->SetTargetGraphic(Pyx_UiBuild::Paint(rect, colour));
  // Whichever of white and near-black a pupil reads better on the colour.
  label = Pyx_UiBuild::Write(Pyx_UiBuild::Fill("Label", rect->Owner()), words, 28, Corvel::InkOn(colour),
                             Corvel::TextAnchor::MiddleCenter);
  return button;
}

} // namespace

void ZvRunBarButtons::Build(ZvMainGameLayout& layout) {
  Pyx_EditorScene& editor = layout.editor;
  Corvel::SceneObject* bar = editor.canvas ? editor.canvas->Owner()->FindChild("RunBar") : nullptr;
  // Leaves before anything is moved or added, so the layout's step, speed, pace and live-value
  // references stay as they were.
  if (!bar || !editor.execution || !editor.codeScroll) return;
  Move(editor.playButton.Get(), kPlay);
  Move(editor.stopButton.Get(), kStop);
  Move(editor.undoButton.Get(), kUndo);
  Move(editor.redoButton.Get(), kRedo);

  auto* pace = bar->AddComponent<ZvRunPace>();
  pace->execution = editor.execution.Get();
  pace->markLayer = editor.codeScroll->Owner()->GetComponent<Corvel::RectTransform>();
  Corvel::Text* stepWords = nullptr;
  Corvel::Text* speedWords = nullptr;
  Corvel::Button* step = BarButton(bar, "StepButton", "한 단계", kStep, {0.95f, 0.6f, 0.15f, 1}, stepWords);
  Corvel::Button* speed = BarButton(bar, "SpeedButton", "", kSpeed, {0.3f, 0.55f, 0.9f, 1}, speedWords);
  // The speed button is made with no words; its label goes to the pace component.
  pace->speedLabel = speedWords;
  step->onClick.AddListener({pace, &ZvRunPace::OnClick_Step});
  speed->onClick.AddListener({pace, &ZvRunPace::OnClick_Speed});
  // After the runner's own listener: the run is already going when the
  // hold is let go.
  if (editor.playButton) editor.playButton->onClick.AddListener({pace, &ZvRunPace::OnClick_Play});
  layout.stepButton = step;
  layout.speedButton = speed;
  layout.pace = pace;

  auto* live = bar->AddComponent<Pyx_UI_LiveValues>();
  live->env = editor.env.Get();
  live->execution = editor.execution.Get();
  live->blockLayer = editor.codeScroll->Owner()->GetComponent<Corvel::RectTransform>();
  live->palette = editor.palette.Get();
  layout.liveValues = live;
}

} // namespace Halvorn::Zarvo
