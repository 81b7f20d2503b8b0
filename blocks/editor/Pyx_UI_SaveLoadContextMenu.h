#pragma once
// The programming environment's save-and-load menu: a list of the program
// files in the saves folder, a field for a file name, and Save, Load and
// Delete with confirmations before a file is replaced or deleted. A save
// or load that fails, or a name that cannot be a file name, is told to the
// pupil on the menu's status line, not only in the log.
//
//   panelDefaultButtonsGO     Save, Load, Delete, Cancel
//   panelConfirmReplaceGO     "replace the file?" Save / back
//   panelConfirmDeleteGO      "delete the file?" Delete / back
//
// Files are written whole or not at all (Pyx_ProgramFile), and only ever
// inside the saves folder: the typed name keeps letters, digits, "_" and
// "." only, so no name reaches another folder.
#include <filesystem>
#include <string>
#include <vector>

#include "blocks/editor/Pyx_UI_ContextMenu.h"
#include "blocks/interfaces/I_Pyx_ProgrammingEnv.h"
#include "engine/core/Ref.h"

namespace Corvel {
class InputField;
class Text;
class ToggleGroup;
} // namespace Corvel
class Pyx_DragDropManager;

class Pyx_UI_SaveLoadContextMenu : public Pyx_UI_ContextMenu {
public:
  // The environment menu opens for the environment it was asked for, or
  // the scene's first one.
  void Open(Corvel::SceneObject* target, const std::vector<std::string>& options) override;

  // Removes the old rows and lists the program files, the folder made
  // when missing; choosing a row puts its name into the field.
  void RefreshScrollValues();
  void ConfirmSave();
  void Save();
  void Load();
  void ConfirmDelete();
  void Delete();
  void CancelConfirm();
  void Cancel() { CloseThroughManager(); }

  const std::filesystem::path& CodesPath() const { return _codesPath; }
  std::vector<std::string> ListedFiles() const;
  std::string Status() const;

  // Set when the menu is built.
  Corvel::Ref<Corvel::ToggleGroup> scrollContentTG;
  Corvel::Ref<Corvel::SceneObject> itemToggleTemplate;  // an inactive row to copy
  Corvel::Ref<Corvel::InputField> fileInputField;
  Corvel::Ref<Corvel::SceneObject> panelDefaultButtonsGO;
  Corvel::Ref<Corvel::SceneObject> panelConfirmDeleteGO;
  Corvel::Ref<Corvel::SceneObject> panelConfirmReplaceGO;
  Corvel::Ref<Corvel::Text> statusText;

protected:
  void Awake() override;

private:
  // The typed name as a file in the saves folder; empty, with the reason
  // on the status line, when it cannot be one.
  std::filesystem::path TypedFile();
  void ShowPanel(Corvel::SceneObject* panel);
  void SetStatus(const std::string& text);
  void AddRow(const std::string& fileName);

  std::filesystem::path _codesPath;
  Corvel::Ref<I_Pyx_ProgrammingEnv> _targetProgrammingEnv;
  Corvel::Ref<Pyx_DragDropManager> _dragDropManager;
};
