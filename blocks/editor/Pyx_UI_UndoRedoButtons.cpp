#include "blocks/editor/Pyx_UI_UndoRedoButtons.h"

#include "blocks/editor/Pyx_EditingRule.h"
#include "blocks/editor/Pyx_UndoHistory.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace {

constexpr Corvel::Color kGreyedOut{0.72f, 0.73f, 0.75f, 1};

// The button's paint becomes its tint, so that greyed out it is grey and
// not a faded copy of its colour.
void TintFromPaint(Corvel::Button* button) {
  Corvel::Graphic* graphic = button ? button->TargetGraphic() : nullptr;
  if (!graphic) return;
  const Corvel::Color own = graphic->GetColor();
  graphic->SetColor(Corvel::Color::White());
  Corvel::ColorBlock colors = button->Colors();
  colors.normalColor = own;
  colors.highlightedColor = own * Corvel::Color{0.96f, 0.96f, 0.96f, 1};
  colors.selectedColor = colors.highlightedColor;
  colors.pressedColor = own * Corvel::Color{0.8f, 0.8f, 0.8f, 1};
  colors.disabledColor = kGreyedOut;
  button->SetColors(colors);
}

} // namespace

void Pyx_UI_UndoRedoButtons::Start() {
  if (!history) history = GetComponent<Pyx_UndoHistory>();
  TintFromPaint(undoButton.Get());
  TintFromPaint(redoButton.Get());
  LateUpdate();
}

// After the updates, so an edit or an undo of this frame shows at once.
void Pyx_UI_UndoRedoButtons::LateUpdate() {
  Pyx_UndoHistory* steps = history.Get();
  const bool editable = steps && Pyx_EditingRule::MayEditProgram();
  auto show = [](Corvel::Button* button, bool can) {
    if (button && button->Interactable() != can) button->SetInteractable(can);
  };
  show(undoButton.Get(), editable && steps->CanUndo());
  show(redoButton.Get(), editable && steps->CanRedo());
}
