/*
 * Turns a click on the tab's button into a switch of palette pages. Awake finds the button, Start
 * takes the shared viewer and hooks ToggleSection to the click, and ToggleSection works on the
 * viewer's list of panels.
 */
#include "blocks/editor/Pyx_UI_SelectionButton.h"

#include "blocks/editor/Pyx_UI_BlocksSelectionViewer.h"
#include "blocks/editor/Pyx_UI_SelectionPanel.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

void Pyx_UI_SelectionButton::Awake() { _button = GetComponent<Corvel::Button>(); }

void Pyx_UI_SelectionButton::Start() {
  _blocksSelectionViewer = Pyx_UI_BlocksSelectionViewer::instance.Get();
  if (_button) _button->onClick.AddListener({this, &Pyx_UI_SelectionButton::ToggleSection});
}

void Pyx_UI_SelectionButton::ToggleSection() {
  if (!_blocksSelectionViewer) return;
  for (const auto& panel : _blocksSelectionViewer->SelectionPanelsList()) {
    if (!panel) continue;
    // Switching a hidden page on runs its OnEnable, which measures its height anew.
    panel->Owner()->SetActive(!selectionPanel || panel.Get() == selectionPanel.Get());
  }
  // A page opens at its first entry, wherever the last one was scrolled to.
  _blocksSelectionViewer->ScrollToTop();
  _blocksSelectionViewer->MarkOpenTab();
}
