// The save-and-load menu on real files in a temporary saves folder: the
// file list, the confirmations, the status line a pupil reads when a load
// breaks or a name cannot be a file name, and that nothing is written
// outside the saves folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "blocks/editor/Pyx_SaveLoadMenuLayout.h"
#include "blocks/editor/Pyx_UI_SaveLoadContextMenu.h"
#include "blocks/editor/Pyx_UndoHistory.h"
#include "blocks/serializer/Pyx_DataFolder.h"
#include "blocks/serializer/Pyx_ProgramFile.h"
#include "blocks/support/BlocksFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "support/TempFolder.h"

using namespace ZarvoTest;
using Corvel::SceneObject;
namespace fs = std::filesystem;

namespace {

// Drives the save-and-load menu as its buttons would, against real files in a temporary folder
// that is made the data folder for the length of each test. A test types a name, calls the menu's
// methods and then looks at the files on disk, the menu's list, its panels and its status line.
// Saving and deleting take two calls when a file is at stake: the Confirm method shows a question,
// and Save or Delete then acts. The program on the canvas is one trigger with a wait inside, which
// makes one top-level block.
class SaveLoadContextMenu : public BlocksFixture {
protected:
  SaveLoadContextMenu() {
    // The data folder is set before the saves folder is asked for and the menu is built, so that
    // both use the temporary folder.
    Pyx_DataFolder::Set(folder.Path() / "Pyxworks");
    saves = Pyx_DataFolder::SavesFolder();
    menu = Pyx_SaveLoadMenuLayout::BuildMenu(program->Root());
    SceneObject* play = program->AddBlock("Blocks/WhenPlayClicked");
    program->SetInput(program->AddBlock("Blocks/Wait", play), 0, 0, "3");
    Finish();
    menu->Open(program->Env()->Owner(), {});
  }
  // The data folder is static and outlives the fixture, so it is reset here. Otherwise later tests
  // would be pointed at this test's temporary folder.
  ~SaveLoadContextMenu() override { Pyx_DataFolder::Set({}); }

  void Type(const std::string& name) { menu->fileInputField->SetText(name); }
  std::string Read(const fs::path& file) {
    // Read as binary so that the bytes compare exactly, with no line ends translated. A file that
    // is missing reads as an empty string.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  int TopLevelBlocks() {
    // The list is brought up to date first, because blocks may have come or gone since it was last
    // filled. Nested blocks do not count: the trigger with its wait is 1.
    program->Env()->UpdateBlocksList();
    return static_cast<int>(program->Env()->BlocksList().size());
  }
  bool Showing(const Corvel::Ref<SceneObject>& panel) { return panel->ActiveSelf(); }

  TempFolder folder;
  fs::path saves;
  Pyx_UI_SaveLoadContextMenu* menu = nullptr;
};

} // namespace

TEST_F(SaveLoadContextMenu, OpensWithTheFilesOfTheSavesFolder) {
  EXPECT_TRUE(menu->IsOpen());
  EXPECT_EQ(menu->Title(), "저장하기 / 불러오기");
  EXPECT_TRUE(fs::is_directory(saves));
  EXPECT_EQ(menu->ListedFiles(), std::vector<std::string>{});
  folder.Write("Pyxworks/Saves/b.pyx", "");
  folder.Write("Pyxworks/Saves/a.Pyx", "");
  folder.Write("Pyxworks/Saves/notes.txt", "");
  menu->RefreshScrollValues();
  // The extension matches in either case, the text file is left out and the names come sorted. The
  // second refresh below shows that rows are replaced, not added again.
  EXPECT_EQ(menu->ListedFiles(), (std::vector<std::string>{"a.Pyx", "b.pyx"}));
  menu->RefreshScrollValues();
  EXPECT_EQ(menu->ListedFiles(), (std::vector<std::string>{"a.Pyx", "b.pyx"}));
}

TEST_F(SaveLoadContextMenu, SavesUnderTheCleanedName) {
  Type("my code.pyx");
  menu->ConfirmSave();
  // The space is dropped and the typed extension becomes the menu's own, so "my code.pyx" is saved
  // as "mycode.Pyx".
  EXPECT_EQ(Read(saves / "mycode.Pyx"), Pyx_ProgramFile::ProgramText(program->Env()));
  EXPECT_EQ(menu->ListedFiles(), std::vector<std::string>{"mycode.Pyx"});
  EXPECT_EQ(menu->Status(), "");
  EXPECT_TRUE(Showing(menu->panelDefaultButtonsGO));
}

TEST_F(SaveLoadContextMenu, AsksBeforeReplacingAFile) {
  folder.Write("Pyxworks/Saves/keep.Pyx", "old");
  Type("keep");
  // With a file of that name already there, this call only shows the question. The old content
  // stays until Save is called.
  menu->ConfirmSave();
  EXPECT_TRUE(Showing(menu->panelConfirmReplaceGO));
  EXPECT_FALSE(Showing(menu->panelDefaultButtonsGO));
  EXPECT_EQ(Read(saves / "keep.Pyx"), "old");
  menu->CancelConfirm();
  EXPECT_TRUE(Showing(menu->panelDefaultButtonsGO));
  EXPECT_FALSE(Showing(menu->panelConfirmReplaceGO));
  EXPECT_EQ(Read(saves / "keep.Pyx"), "old");
  // The name is still in the field after the cancel, so the question can be asked again without
  // typing.
  menu->ConfirmSave();
  menu->Save();
  EXPECT_EQ(Read(saves / "keep.Pyx"), Pyx_ProgramFile::ProgramText(program->Env()));
  EXPECT_TRUE(Showing(menu->panelDefaultButtonsGO));
}

TEST_F(SaveLoadContextMenu, ChoosingARowPutsItsNameInTheField) {
  folder.Write("Pyxworks/Saves/first.Pyx", "");
  folder.Write("Pyxworks/Saves/second.Pyx", "");
  menu->RefreshScrollValues();
  SceneObject* content = menu->scrollContentTG->Owner();
  // Rows are named after the whole file name, extension included, although their label leaves it
  // out.
  SceneObject* second = content->FindChild("second.Pyx");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetSiblingIndex(), content->ChildCount() - 1);
  // The pupil reads and gets the program's name, without the extension.
  EXPECT_EQ(second->GetComponentInChildren<Corvel::Text>(Corvel::IncludeInactive::Yes)->GetText(), "second");
  second->GetComponent<Corvel::Toggle>()->SetIsOn(true);
  EXPECT_EQ(menu->fileInputField->GetText(), "second");
  // The rows share a toggle group, so switching this one on switches the other off, and the field
  // follows the latest choice.
  content->FindChild("first.Pyx")->GetComponent<Corvel::Toggle>()->SetIsOn(true);
  EXPECT_EQ(menu->fileInputField->GetText(), "first");
  EXPECT_FALSE(second->GetComponent<Corvel::Toggle>()->IsOn());
}

TEST_F(SaveLoadContextMenu, LoadsIntoTheEnvironmentAndCloses) {
  Type("mine");
  menu->ConfirmSave();
  const std::string saved = Pyx_ProgramFile::ProgramText(program->Env());
  program->Env()->ClearBlocks();
  // Lets the cleared blocks go before the load, so that they cannot mix with the loaded ones in
  // the comparison below.
  Step();
  menu->Load();
  EXPECT_FALSE(menu->IsOpen());
  EXPECT_EQ(Pyx_ProgramFile::ProgramText(program->Env()), saved);
  // The loaded trigger has to be registered with the execution exactly once, or its script would
  // not run or would run twice.
  EXPECT_EQ(program->Execution()->BlocksStacksArray().size(), 1u);
}

TEST_F(SaveLoadContextMenu, ABrokenFileIsToldOnTheStatusLine) {
  const std::string good = Pyx_ProgramFile::ProgramText(program->Env());
  // The good program is followed by a block that is never closed, so the file has two blocks and
  // the second one breaks.
  folder.Write("Pyxworks/Saves/broken.Pyx", good + "<Block><blockName>Wait</blockName>\n#\n");
  program->Env()->ClearBlocks();
  Step();
  Type("broken.Pyx");
  menu->Load();
  EXPECT_TRUE(menu->IsOpen());
  // A match at position 0 means the status starts with this text. The reason that follows it is
  // left open.
  EXPECT_EQ(menu->Status().rfind("불러오지 못했습니다: 'broken.Pyx', block 2 of 2: ", 0), 0u) << menu->Status();
  // The good first block is still placed, although the load as a whole is reported as failed.
  EXPECT_EQ(TopLevelBlocks(), 1);
}

// The blocks that have a template are placed; the menu stays open and says
// which block it could not place, and on which line of the file.
TEST_F(SaveLoadContextMenu, ABlockWithoutATemplateIsNamedOnTheStatusLine) {
  const std::string good = Pyx_ProgramFile::ProgramText(program->Env());
  folder.Write("Pyxworks/Saves/old.Pyx",
               good + "<Block>\n<blockName>Teleport</blockName><position>(0, 0, 0)</position>"
                      "<isVariable>false</isVariable><varName /><sections /></Block>\n#\n");
  const int goodLines = static_cast<int>(std::count(good.begin(), good.end(), '\n'));
  program->Env()->ClearBlocks();
  Step();
  Type("old.Pyx");
  menu->Load();
  EXPECT_TRUE(menu->IsOpen());
  EXPECT_EQ(menu->Status(), "놓지 못한 블록: 'Teleport' (" + std::to_string(goodLines + 2) + "번째 줄)");
  EXPECT_EQ(TopLevelBlocks(), 1);
}

TEST_F(SaveLoadContextMenu, AsksBeforeDeletingAFile) {
  folder.Write("Pyxworks/Saves/old.Pyx", "x");
  menu->RefreshScrollValues();
  Type("old.Pyx");
  menu->ConfirmDelete();
  EXPECT_TRUE(Showing(menu->panelConfirmDeleteGO));
  menu->CancelConfirm();
  EXPECT_TRUE(fs::exists(saves / "old.Pyx"));
  menu->ConfirmDelete();
  menu->Delete();
  EXPECT_FALSE(fs::exists(saves / "old.Pyx"));
  // The list is right without a call to refresh it here, so Delete brings it up to date itself.
  EXPECT_EQ(menu->ListedFiles(), std::vector<std::string>{});
  EXPECT_TRUE(Showing(menu->panelDefaultButtonsGO));
  // No confirmation for a file that is not there.
  Type("gone");
  menu->ConfirmDelete();
  EXPECT_TRUE(Showing(menu->panelDefaultButtonsGO));
}

TEST_F(SaveLoadContextMenu, NamesStayInsideTheSavesFolder) {
  Type("!!!");
  menu->ConfirmSave();
  EXPECT_EQ(menu->Status(), "파일 이름에 글자나 숫자를 넣어 주세요.");
  Type("../../outside");
  menu->ConfirmSave();
  // Slashes are dropped and dots are kept, so the typed path turns into one odd but plain file
  // name.
  EXPECT_TRUE(fs::exists(saves / "....outside.Pyx"));
  Type("/tmp/x");
  menu->ConfirmSave();
  EXPECT_TRUE(fs::exists(saves / "tmpx.Pyx"));
  std::vector<std::string> outside;
  for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
    // Only the data folder, the saves folder and the files directly in it are expected. Followed
    // as a path, "../../outside" would have landed at the top of the temporary folder, which this
    // walk covers.
    if (entry.path().parent_path() != saves && entry.path() != saves && entry.path() != saves.parent_path()) {
      outside.push_back(entry.path().string());
    }
  }
  EXPECT_EQ(outside, std::vector<std::string>{});
  // An empty name does nothing at all.
  Type("");
  menu->ConfirmSave();
  // The same two files as before the empty name, so nothing was added for it.
  EXPECT_EQ(menu->ListedFiles(), (std::vector<std::string>{"....outside.Pyx", "tmpx.Pyx"}));
}

TEST_F(SaveLoadContextMenu, ALoadIsOneUndoStep) {
  auto* history = SceneObject::Create("UndoHistory", program->Root())->AddComponent<Pyx_UndoHistory>();
  Type("twice");
  menu->ConfirmSave();
  Step();
  menu->Load();
  Step(2);
  // A load adds to the canvas and does not replace it: the block already there and the loaded one
  // make 2. One undo brings back 1.
  EXPECT_EQ(TopLevelBlocks(), 2);
  ASSERT_TRUE(history->Undo());
  Step();
  EXPECT_EQ(TopLevelBlocks(), 1);
}
