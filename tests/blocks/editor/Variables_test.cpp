// New variables from the palette's panel, and the rows that show and edit
// their values.
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "blocks/editor/Pyx_UI_NewVariablePanel.h"
#include "blocks/editor/Pyx_UI_VariableViewer.h"
#include "blocks/operations/Pyx_VariablesManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

// Creates variables through the palette's panel and checks both sides of each one: the value held
// by the variables manager and the row that shows it. Create() fills in the name and clicks the
// button as a pupil would, and Rows() then finds the viewers among the panel's siblings. No row
// pointer is kept in the fixture, so each test fetches its rows after creating them.
class NewVariables : public EditorFixture {
protected:
  NewVariables() : EditorFixture({{"변수", {"Blocks/SetVariable"}, true}}) { Step(2); }

  SceneObject* Panel() const { return scene.newVariablePanel->Owner(); }
  void Click(SceneObject* object) {
    Vector2 centre = object->GetComponent<RectTransform>()->WorldRect().Center();
    Press(centre);
    Release(centre);
  }
  // Types `name` into the panel's field and presses its Create button.
  void Create(const std::string& name) {
    // The child numbers follow the panel's layout: 1 is the name field and 2 the button. The name
    // is set directly; only the button is pressed with the pointer.
    Panel()->GetChild(1)->GetComponent<InputField>()->SetText(name);
    Click(Panel()->GetChild(2));
    Step();
  }
  std::vector<Pyx_UI_VariableViewer*> Rows() const {
    std::vector<Pyx_UI_VariableViewer*> rows;
    // The rows stand beside the panel under the same parent, so other siblings are skipped, and
    // the result keeps their order on the page.
    for (const auto& child : Panel()->Parent()->Children()) {
      if (auto* viewer = child->GetComponent<Pyx_UI_VariableViewer>()) rows.push_back(viewer);
    }
    return rows;
  }
  static InputField* ValueField(Pyx_UI_VariableViewer* row) {
    return row->Owner()->GetChild(1)->GetComponent<InputField>();
  }
  std::string Value(const std::string& name) const { return scene.variables->GetVariableStringValue(name); }
};

TEST_F(NewVariables, CreateAddsARowRightAfterThePanelWithTheValueZero) {
  Create("점수");
  ASSERT_EQ(Rows().size(), 1u);
  Pyx_UI_VariableViewer* row = Rows()[0];
  EXPECT_EQ(row->Owner()->GetSiblingIndex(), Panel()->GetSiblingIndex() + 1);
  EXPECT_EQ(row->Variable(), "점수");
  EXPECT_EQ(ValueField(row)->GetText(), "0");
  EXPECT_EQ(Value("점수"), "0");
  EXPECT_EQ(Panel()->GetChild(1)->GetComponent<InputField>()->GetText(), "점수") << "the name stays typed";
}

// Creating a name again must neither reset the pupil's value nor add a
// second row for the same variable.
TEST_F(NewVariables, CreatingANameThatExistsChangesNothing) {
  Create("점수");
  scene.variables->AddOrUpdateVariable("점수", "5");
  Create("점수");
  // The spaces around the name are trimmed before it is looked up, so this is the same variable
  // again and not a third case of its own.
  Create(" 점수 ");
  EXPECT_EQ(Rows().size(), 1u);
  EXPECT_EQ(Value("점수"), "5");
  EXPECT_EQ(ValueField(Rows()[0])->GetText(), "5");
}

TEST_F(NewVariables, ABlankNameMakesNoVariable) {
  // Spaces and tabs alone count as blank too, as nothing is left of them after trimming.
  for (const char* blank : {"", " ", "\t  "}) {
    Create(blank);
    EXPECT_TRUE(Rows().empty()) << "'" << blank << "'";
  }
  EXPECT_TRUE(scene.variables->variablesList().empty());
}

TEST_F(NewVariables, ARowShowsChangesAndStoresWhatIsTypedWhenEditingEnds) {
  Create("점수");
  InputField* field = ValueField(Rows()[0]);
  scene.variables->AddOrUpdateVariable("점수", "3");
  // No frame passes in between: the row follows the manager's value at once.
  EXPECT_EQ(field->GetText(), "3");

  // A real click is needed here, as it selects the old text. Without the selection the 7 would
  // join the 3 instead of replacing it.
  Click(field->Owner());
  Input::QueueText("7");
  Step();
  EXPECT_EQ(Value("점수"), "3") << "not while typing";
  Input::QueueKey(KeyCode::Return, true);
  Step();
  Input::QueueKey(KeyCode::Return, false);
  Step();
  EXPECT_EQ(Value("점수"), "7") << "the click selected the old value, the typing replaced it";
}

TEST_F(NewVariables, ANewVariableIsOfferedByTheVariableBlocks) {
  // Placed while there are no variables, so its dropdown has to take in names that are created
  // later.
  SceneObject* set = Place("Blocks/SetVariable", {900, 800});
  Step(2);
  Create("점수");
  Create("목숨");
  auto* dropdown = set->GetComponentInChildren<Dropdown>();
  ASSERT_NE(dropdown, nullptr);
  std::vector<std::string> names;
  for (const auto& option : dropdown->Options()) names.push_back(option.text);
  // The order is that of creation; sorted by character code, 목숨 would come first.
  EXPECT_EQ(names, (std::vector<std::string>{"점수", "목숨"}));
}

} // namespace
