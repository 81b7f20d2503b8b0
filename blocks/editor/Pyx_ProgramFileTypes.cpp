/*
 * Registers the undo history, the editor keys and the save and load menu under string names, with
 * the methods that can be looked up by name. The menu's base, Pyx_UI_ContextMenu, gets its own
 * entry in RegisterEditorTypes, not here.
 */
#include "blocks/editor/Pyx_ProgramFileTypes.h"

#include "blocks/editor/Pyx_EditorKeys.h"
#include "blocks/editor/Pyx_UI_SaveLoadContextMenu.h"
#include "blocks/editor/Pyx_UndoHistory.h"
#include "engine/reflection/TypeBuilder.h"

void RegisterProgramFileTypes(Corvel::TypeRegistry& r) {
  r.Register<Pyx_UndoHistory>("Pyx_UndoHistory")
      .Method("OnClick_Undo", &Pyx_UndoHistory::OnClick_Undo)
      .Method("OnClick_Redo", &Pyx_UndoHistory::OnClick_Redo);
  r.Register<Pyx_EditorKeys>("Pyx_EditorKeys");
  // The four fields are this menu's own additions, as are Cancel and CancelConfirm, two separate
  // entries; the base's OnClick_Cancel is not repeated.
  r.Register<Pyx_UI_SaveLoadContextMenu>("Pyx_UI_SaveLoadContextMenu")
      .Base<Pyx_UI_ContextMenu>()
      .Field("itemToggleTemplate", &Pyx_UI_SaveLoadContextMenu::itemToggleTemplate)
      .Field("panelDefaultButtonsGO", &Pyx_UI_SaveLoadContextMenu::panelDefaultButtonsGO)
      .Field("panelConfirmDeleteGO", &Pyx_UI_SaveLoadContextMenu::panelConfirmDeleteGO)
      .Field("panelConfirmReplaceGO", &Pyx_UI_SaveLoadContextMenu::panelConfirmReplaceGO)
      .Method("ConfirmSave", &Pyx_UI_SaveLoadContextMenu::ConfirmSave)
      .Method("Save", &Pyx_UI_SaveLoadContextMenu::Save)
      .Method("Load", &Pyx_UI_SaveLoadContextMenu::Load)
      .Method("ConfirmDelete", &Pyx_UI_SaveLoadContextMenu::ConfirmDelete)
      .Method("Delete", &Pyx_UI_SaveLoadContextMenu::Delete)
      .Method("CancelConfirm", &Pyx_UI_SaveLoadContextMenu::CancelConfirm)
      .Method("Cancel", &Pyx_UI_SaveLoadContextMenu::Cancel);
}
