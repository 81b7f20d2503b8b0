// The canvas menu of the real main-game scene keeps each signed-in pupil's
// programs apart: pupils who share a machine see only their own in its
// list, which names programs without the file extension, beside a field
// that says it is for the program's name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "game/scene/CodingScreenFixture.h"

using namespace Corvel;
using namespace Halvorn::Zarvo;
using namespace ZarvoTest;

namespace {

class SavesPerPupil : public CodingScreenFixture {
protected:
  // A pupil signs in and opens 1-1 (the scene is switched off and on, as
  // the lobby does between pupils).
  void PlayAs(const std::string& login) {
    holder->SetActive(false);
    Step();
    ZvNetDataCenter::NetUser().UserID = login;
    Enter(1, 1);
  }
  // The program names the canvas menu lists, as the pupil reads them.
  std::vector<std::string> Listed() {
    Pyx_UI_SaveLoadContextMenu* menu = OpenCanvasMenu();
    if (!menu) return {"<no menu>"};
    std::vector<std::string> names;
    for (const auto& row : menu->scrollContentTG->Owner()->Children()) {
      if (!row->ActiveSelf() || row->IsDestroyRequested()) continue;
      names.push_back(row->GetComponentInChildren<Text>(IncludeInactive::Yes)->GetText());
    }
    PressMenuButton(menu, "DefaultButtons/취소");
    return names;
  }
};

TEST_F(SavesPerPupil, PupilsSharingAMachineSeeOnlyTheirOwnPrograms) {
  PlayAs("mina");
  ASSERT_NE(DragIntoProgram("MoveForward"), nullptr);
  SaveAs("mine");
  EXPECT_EQ(Listed(), std::vector<std::string>{"mine"});

  PlayAs("민수");
  EXPECT_EQ(Listed(), std::vector<std::string>{}) << "민수 sees mina's program";
  SaveAs("first");
  SaveAs("second");
  EXPECT_EQ(Listed(), (std::vector<std::string>{"first", "second"}));

  // A login that looks like a path stays a name of its own.
  PlayAs("../mina");
  EXPECT_EQ(Listed(), std::vector<std::string>{});

  PlayAs("mina");
  EXPECT_EQ(Listed(), std::vector<std::string>{"mine"});
}

TEST_F(SavesPerPupil, TheFileNameFieldHasALabel) {
  PlayAs("mina");
  Pyx_UI_SaveLoadContextMenu* menu = OpenCanvasMenu();
  ASSERT_NE(menu, nullptr);
  Transform* label = menu->Owner()->GetTransform()->Find("FileNameLabel");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Owner()->GetComponent<Text>()->GetText(), "파일 이름");
  const Rect field = menu->fileInputField->Owner()->GetComponent<RectTransform>()->WorldRect();
  const Rect beside = label->Owner()->GetComponent<RectTransform>()->WorldRect();
  EXPECT_LE(beside.XMax(), field.XMin()) << "the label sits left of the field";
  EXPECT_FLOAT_EQ(beside.Center().y, field.Center().y);
}

} // namespace
