/*
 * Lists the saved programs as toggle rows and saves, loads or deletes the file named in the input
 * field. Choosing a row only fills that field; each action then gets its path from TypedFile, so a
 * typed name and a chosen one take the same way. ConfirmSave and ConfirmDelete swap the button
 * panel when a question is needed, and CancelConfirm brings the default buttons back. Outcomes go
 * to the status line, and a load closes the menu only when it has nothing to report.
 */
#include "blocks/editor/Pyx_UI_SaveLoadContextMenu.h"

#include "blocks/editor/Pyx_DragDropManager.h"
#include "blocks/editor/Pyx_EditingRule.h"
#include "blocks/editor/Pyx_OfferedBlocks.h"
#include "blocks/editor/Pyx_UndoHistory.h"
#include "blocks/serializer/Pyx_DataFolder.h"
#include "blocks/serializer/Pyx_ProgramFile.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Template.h"
#include "engine/text/Translations.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace fs = std::filesystem;

namespace {

// What the pupil reads on the status line.
constexpr const char* kBadName = "파일 이름에 글자나 숫자를 넣어 주세요.";
constexpr const char* kSaveFailed = "저장하지 못했습니다: ";
constexpr const char* kLoadFailed = "불러오지 못했습니다: ";
constexpr const char* kUnplaced = "놓지 못한 블록: ";
constexpr const char* kNotOffered = "이 레벨에서는 쓸 수 없는 블록이 있어서 불러오지 않았어요: ";
constexpr const char* kNotNumbers = "숫자 칸에 숫자가 아닌 값이 있었어요: ";
constexpr const char* kDeleteFailed = "지우지 못했습니다: ";

// "놓지 못한 블록: 'Teleport' (12번째 줄), 'Fly' (30번째 줄)"
std::string UnplacedStatus(const Pyx_LoadReport& report) {
  std::string status = Corvel::Tr(kUnplaced);
  for (std::size_t i = 0; i < report.unplaced.size(); ++i) {
    if (i > 0) status += ", ";
    status += Corvel::TrFormat("'{0}' ({1}번째 줄)", report.unplaced[i].name, report.unplaced[i].line);
  }
  return status;
}

// "숫자 칸에 숫자가 아닌 값이 있었어요: 'MoveForward' 블록 1번째 칸의 'six'"
std::string NotNumbersStatus(const Pyx_LoadReport& report) {
  std::string status = Corvel::Tr(kNotNumbers);
  for (std::size_t i = 0; i < report.notNumbers.size(); ++i) {
    const Pyx_NotANumber& value = report.notNumbers[i];
    if (i > 0) status += ", ";
    status += Corvel::TrFormat("'{0}' 블록 {1}번째 칸의 '{2}'", value.block, value.input, value.value);
  }
  return status;
}

} // namespace

void Pyx_UI_SaveLoadContextMenu::Awake() {
  SetUp();
  _codesPath = Pyx_DataFolder::SavesFolder();
}

void Pyx_UI_SaveLoadContextMenu::Open(Corvel::SceneObject* target, const std::vector<std::string>& options) {
  _dragDropManager = Pyx_DragDropManager::instance.Get();
  // Asked for again at each opening, so the menu does not depend on the path Awake found.
  _codesPath = Pyx_DataFolder::SavesFolder();
  auto* env = target ? target->GetComponent<I_Pyx_ProgrammingEnv>() : nullptr;
  // Reached without a target and also when the target carries no environment component.
  if (!env) env = Owner()->GetWorld().FindObjectOfType<I_Pyx_ProgrammingEnv>();
  _targetProgrammingEnv = env;
  Pyx_UI_ContextMenu::Open(target, options);
  // Cleared before the list is refreshed, because the refresh may write a folder error here that
  // has to stay readable.
  SetStatus("");
  RefreshScrollValues();
  CancelConfirm();
}

void Pyx_UI_SaveLoadContextMenu::RefreshScrollValues() {
  Corvel::SceneObject* content = scrollContentTG ? scrollContentTG->Owner() : nullptr;
  if (!content) return;
  // Runs backwards because each destroyed row shortens the child list. The template lives among
  // the rows and must survive, or AddRow would have nothing to copy.
  for (int i = content->ChildCount() - 1; i >= 0; --i) {
    Corvel::SceneObject* row = content->GetChild(i);
    if (row != itemToggleTemplate.Get()) Owner()->GetWorld().DestroyImmediate(row);
  }
  std::error_code ec;
  // A folder that already exists is no error; ec is set only when the folder cannot be made or
  // reached.
  fs::create_directories(_codesPath, ec);
  if (ec) SetStatus(Corvel::Tr(kSaveFailed) + ec.message());
  for (const std::string& name : Pyx_ProgramFile::List(_codesPath)) AddRow(name);
}

void Pyx_UI_SaveLoadContextMenu::AddRow(const std::string& fileName) {
  if (!itemToggleTemplate) return;
  Corvel::SceneObject* row = Corvel::Instantiate(*itemToggleTemplate, scrollContentTG->Owner());
  // The object keeps the full file name, extension included, which ListedFiles reads back; only
  // the label is shortened.
  row->SetName(fileName);
  // The pupil sees the program's name; the extension is the menu's business.
  const std::string shown = fs::path(fileName).stem().string();
  if (auto* label = row->GetComponentInChildren<Corvel::Text>(Corvel::IncludeInactive::Yes)) label->SetText(shown);
  if (auto* toggle = row->GetComponent<Corvel::Toggle>()) {
    // Switched off silently before it joins the group and gets its listener, so building the list
    // never writes into the name field.
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetGroup(scrollContentTG.Get());
    Corvel::Ref<Corvel::InputField> field = fileInputField;
    // The listener holds its own copies of the field reference and the name, not this menu. Rows
    // that are switched off report false and are ignored, so only the newly chosen row fills the
    // field.
    toggle->onValueChanged.AddListener([field, shown](bool on) {
      if (on && field) field->SetText(shown);
    });
  }
  // Moved to the end so that the rows follow the order in which the files were listed.
  row->GetTransform()->SetSiblingIndex(row->Parent()->ChildCount() - 1);
  // The copy is inactive like its template until this call.
  row->SetActive(true);
}

std::vector<std::string> Pyx_UI_SaveLoadContextMenu::ListedFiles() const {
  std::vector<std::string> names;
  Corvel::SceneObject* content = scrollContentTG ? scrollContentTG->Owner() : nullptr;
  if (!content) return names;
  for (const auto& row : content->Children()) {
    if (row.get() != itemToggleTemplate.Get() && !row->IsDestroyRequested()) names.push_back(row->Name());
  }
  return names;
}

fs::path Pyx_UI_SaveLoadContextMenu::TypedFile() {
  const std::string typed = fileInputField ? fileInputField->GetText() : std::string();
  // An empty field gives an empty path and leaves the status line as it was. Callers must test for
  // the empty path before they use it.
  if (typed.empty()) return {};
  std::string why;
  auto name = Pyx_ProgramFile::FileName(typed, &why);
  if (!name) {
    SetStatus(kBadName);
    return {};
  }
  return _codesPath / *name;
}

void Pyx_UI_SaveLoadContextMenu::ConfirmSave() {
  const fs::path file = TypedFile();
  if (file.empty()) return;
  std::error_code ec;
  // Only a name already in use asks first; a new one is saved at once.
  if (fs::exists(file, ec)) {
    ShowPanel(panelConfirmReplaceGO.Get());
  } else {
    Save();
  }
}

void Pyx_UI_SaveLoadContextMenu::Save() {
  const fs::path file = TypedFile();
  if (!file.empty()) {
    Pyx_FileResult result = Pyx_ProgramFile::Save(file, _targetProgrammingEnv.Get());
    if (result.ok) {
      SetStatus("");
    } else {
      Corvel::Log::Error("Pyx_UI_SaveLoadContextMenu.Save: {0}", result.error);
      SetStatus(Corvel::Tr(kSaveFailed) + result.error);
    }
  }
  // Also runs after a failed save or a bad name. The message stays, since the refresh touches the
  // status line only when the folder cannot be made.
  RefreshScrollValues();
  CancelConfirm();
}

// A load replaces the program, which is not done while it runs.
void Pyx_UI_SaveLoadContextMenu::Load() {
  if (!Pyx_EditingRule::MayEditProgram()) return;
  const fs::path file = TypedFile();
  std::error_code ec;
  if (file.empty() || !fs::exists(file, ec)) return;
  // A program made for another level stays off this level's canvas whole.
  if (Pyx_TextResult read = Pyx_ProgramFile::ReadWhole(file); read.ok) {
    // Checked on the text before Load touches the canvas, so a refused program leaves the present
    // one as it is. If the file cannot be read, the check is skipped and Load below reports the
    // failure.
    const std::vector<std::string> outside = Pyx_OfferedBlocks::Outside(_targetProgrammingEnv.Get(), read.text);
    if (!outside.empty()) {
      SetStatus(Corvel::Tr(kNotOffered) + Pyx_OfferedBlocks::Listed(outside));
      return;
    }
  }
  Pyx_LoadReport report = Pyx_ProgramFile::Load(file, _targetProgrammingEnv.Get());
  // Recorded before the result is examined, so blocks put down by a load that then failed or was
  // incomplete enter the undo history too. A load that placed nothing adds no entry.
  if (report.blocksLoaded > 0) Pyx_UndoHistory::Record();
  if (!report.ok) {
    // The menu stays open so that the pupil reads why.
    Corvel::Log::Error("Pyx_UI_SaveLoadContextMenu.Load: {0}", report.error);
    SetStatus(Corvel::Tr(kLoadFailed) + report.error);
    return;
  }
  if (!report.unplaced.empty()) {
    // The blocks that could be placed stay; the menu stays open to say
    // which could not.
    Corvel::Log::Warning("Pyx_UI_SaveLoadContextMenu.Load: {0}", report.UnplacedText());
    SetStatus(UnplacedStatus(report));
    return;
  }
  // Reached only when every block was placed: if a file has both troubles, the status line names
  // the unplaced blocks alone.
  if (!report.notNumbers.empty()) {
    Corvel::Log::Warning("Pyx_UI_SaveLoadContextMenu.Load: {0}", report.NotNumbersText());
    SetStatus(NotNumbersStatus(report));
    return;
  }
  SetStatus("");
  CloseThroughManager();
}

void Pyx_UI_SaveLoadContextMenu::ConfirmDelete() {
  const fs::path file = TypedFile();
  std::error_code ec;
  // A missing file or a folder of that name brings up no question.
  if (!file.empty() && fs::is_regular_file(file, ec)) ShowPanel(panelConfirmDeleteGO.Get());
}

void Pyx_UI_SaveLoadContextMenu::Delete() {
  const fs::path file = TypedFile();
  std::error_code ec;
  // The order matters: remove runs only for a regular file, and ec then holds the reason from
  // remove, the last call made.
  if (!file.empty() && fs::is_regular_file(file, ec) && !fs::remove(file, ec)) {
    SetStatus(Corvel::Tr(kDeleteFailed) + ec.message());
  }
  RefreshScrollValues();
  CancelConfirm();
}

void Pyx_UI_SaveLoadContextMenu::CancelConfirm() { ShowPanel(panelDefaultButtonsGO.Get()); }

void Pyx_UI_SaveLoadContextMenu::ShowPanel(Corvel::SceneObject* panel) {
  // Shows the wanted panel and hides the other two, so two sets of buttons never show together.
  // Panels that are not set are passed over.
  for (Corvel::SceneObject* each : {panelDefaultButtonsGO.Get(), panelConfirmReplaceGO.Get(), panelConfirmDeleteGO.Get()}) {
    if (each) each->SetActive(each == panel);
  }
}

void Pyx_UI_SaveLoadContextMenu::SetStatus(const std::string& text) {
  if (statusText) statusText->SetText(text);
}

std::string Pyx_UI_SaveLoadContextMenu::Status() const { return statusText ? statusText->GetText() : std::string(); }
