/*
 * Enters the editor's components into a type registry under string names, together with the fields
 * and methods that can be looked up by name. It is one pass over the registry passed in and keeps
 * no state of its own. A derived type names its base through Base, and where both are registered
 * here the base comes first. A type with nothing chained after its name is registered by name
 * alone.
 */
#include "blocks/editor/Pyx_EditorTypes.h"

#include "blocks/editor/CustomScrollRect.h"
#include "blocks/editor/Pyx_CanvasSpots.h"
#include "blocks/editor/Pyx_DragBlock.h"
#include "blocks/editor/Pyx_DragDropManager.h"
#include "blocks/editor/Pyx_DragOperation.h"
#include "blocks/editor/Pyx_DragSelectionVariable.h"
#include "blocks/editor/Pyx_DragTrigger.h"
#include "blocks/editor/Pyx_Pointer.h"
#include "blocks/editor/Pyx_Raycaster.h"
#include "blocks/editor/Pyx_UI_BlockContextMenu.h"
#include "blocks/editor/Pyx_UI_BlocksSelectionViewer.h"
#include "blocks/editor/Pyx_UI_ContextMenuManager.h"
#include "blocks/editor/Pyx_UI_NewVariablePanel.h"
#include "blocks/editor/Pyx_UI_PanelCancel.h"
#include "blocks/editor/Pyx_UI_SelectionBlock.h"
#include "blocks/editor/Pyx_UI_SelectionButton.h"
#include "blocks/editor/Pyx_UI_SelectionPanel.h"
#include "blocks/editor/Pyx_UI_VariableViewer.h"
#include "engine/reflection/TypeBuilder.h"

// The names are string literals, so renaming a C++ class or member does not change them; data that
// refers to a type by its string depends on the literal staying as it is.
void RegisterEditorTypes(Corvel::TypeRegistry& r) {
  // Both members are taken by address from a free function, so they have to stay accessible to it,
  // the underscore name included.
  r.Register<Pyx_DragDropManager>("Pyx_DragDropManager")
      .Field("draggedObjectsTransform", &Pyx_DragDropManager::draggedObjectsTransform)
      .Field("_ghostBlock", &Pyx_DragDropManager::_ghostBlock);
  r.Register<Pyx_Pointer>("Pyx_Pointer");
  r.Register<Pyx_Raycaster>("Pyx_Raycaster");
  r.Register<Pyx_DragBlock>("Pyx_DragBlock");
  r.Register<Pyx_DragOperation>("Pyx_DragOperation");
  r.Register<Pyx_DragTrigger>("Pyx_DragTrigger");
  r.Register<Pyx_DragSelectionBlock>("Pyx_DragSelectionBlock");
  r.Register<Pyx_DragSelectionVariable>("Pyx_DragSelectionVariable").Base<Pyx_DragSelectionBlock>();
  r.Register<Pyx_SpotProgrammingEnv>("Pyx_SpotProgrammingEnv");
  r.Register<Pyx_SpotProgEnvViewport>("Pyx_SpotProgEnvViewport");
  // Only the field this class adds is listed; the rest is left to the ScrollView base, which this
  // function does not register itself.
  r.Register<CustomScrollRect>("CustomScrollRect")
      .Base<Corvel::ScrollView>()
      .Field("maximumTouchCount", &CustomScrollRect::maximumTouchCount);
  r.Register<Pyx_UI_ContextMenuManager>("Pyx_UI_ContextMenuManager")
      .Field("panelCancel", &Pyx_UI_ContextMenuManager::panelCancel)
      .Method("CloseContextMenu", &Pyx_UI_ContextMenuManager::CloseContextMenu);
  r.Register<Pyx_UI_PanelCancel>("Pyx_UI_PanelCancel");
  r.Register<Pyx_UI_ContextMenu>("Pyx_UI_ContextMenu").Method("OnClick_Cancel", &Pyx_UI_ContextMenu::OnClick_Cancel);
  // OnClick_Cancel is listed once, on the base entry above, and Base links this menu to it; only
  // the two block commands are added here.
  r.Register<Pyx_UI_BlockContextMenu>("Pyx_UI_BlockContextMenu")
      .Base<Pyx_UI_ContextMenu>()
      .Method("Duplicate", &Pyx_UI_BlockContextMenu::Duplicate)
      .Method("Delete", &Pyx_UI_BlockContextMenu::Delete);
  r.Register<Pyx_UI_BlocksSelectionViewer>("Pyx_UI_BlocksSelectionViewer")
      .Field("blockToAddTransform", &Pyx_UI_BlocksSelectionViewer::blockToAddTransform)
      .Field("panelIndex", &Pyx_UI_BlocksSelectionViewer::panelIndex)
      .Field("addBlock", &Pyx_UI_BlocksSelectionViewer::addBlock);
  r.Register<Pyx_UI_SelectionPanel>("Pyx_UI_SelectionPanel").Method("UpdateLayout", &Pyx_UI_SelectionPanel::UpdateLayout);
  r.Register<Pyx_UI_SelectionButton>("Pyx_UI_SelectionButton")
      .Field("selectionPanel", &Pyx_UI_SelectionButton::selectionPanel)
      .Method("ToggleSection", &Pyx_UI_SelectionButton::ToggleSection);
  r.Register<Pyx_UI_SelectionBlock>("Pyx_UI_SelectionBlock").Field("blockTemplate", &Pyx_UI_SelectionBlock::blockTemplate);
  r.Register<Pyx_UI_NewVariablePanel>("Pyx_UI_NewVariablePanel")
      .Field("variablePanelTemplate", &Pyx_UI_NewVariablePanel::variablePanelTemplate)
      .Method("OnButtonCreateVariable", &Pyx_UI_NewVariablePanel::OnButtonCreateVariable);
  r.Register<Pyx_UI_VariableViewer>("Pyx_UI_VariableViewer")
      .Method("UpdateViewerValue", &Pyx_UI_VariableViewer::UpdateViewerValue)
      .Method("UpdateVariableValue", &Pyx_UI_VariableViewer::UpdateVariableValue)
      .Method("RefreshViewer", &Pyx_UI_VariableViewer::RefreshViewer);
}
