// A block's number input in the real main-game scene, typed into with the
// keyboard: it takes only a number, and a level that caps numbers (the snow
// stage, at 4) shows and places its blocks with numbers within the cap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blocks/model/Pyx_InputValues.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/scene/CodingScreenFixture.h"

using namespace Corvel;
using namespace Halvorn::Zarvo;
using namespace ZarvoTest;

namespace {

class NumberInputs : public CodingScreenFixture {
protected:
  static InputField* FieldOf(SceneObject* block) { return block->GetComponentInChildren<InputField>(); }
  // What the pupil reads in the first input of `object`.
  static std::string Shown(SceneObject* object) {
    for (Text* text : object->GetComponentsInChildren<Text>(IncludeInactive::No)) {
      if (text->Owner()->Parent()->Name() == "InputField") return text->GetText();
    }
    return "<no input>";
  }
};

struct TypedCase {
  const char* name;
  const char* typed;
  const char* kept;
};

TEST_F(NumberInputs, AMovesCountTakesOnlyWhatANumberIsMadeOf) {
  Enter(1, 1);
  SceneObject* move = DragIntoProgram("MoveForward");
  ASSERT_NE(move, nullptr);
  const TypedCase cases[] = {
      {"letters", "abc", "1"},       {"a word for a number", "six", "1"}, {"digits", "6", "6"},
      {"letters among digits", "1a2", "12"}, {"a fraction", "2.5", "2.5"}, {"below zero", "-3", "-3"},
  };
  for (const TypedCase& c : cases) {
    FieldOf(move)->SetText("1");
    Click(FieldOf(move)->Owner());
    Type(c.typed);
    EXPECT_EQ(FieldOf(move)->GetText(), c.kept) << c.name;
    EXPECT_FALSE(Pyx_InputValues::FromText(FieldOf(move)->GetText()).isText) << c.name;
  }
}

TEST_F(NumberInputs, TheSnowStagesPaletteAndPlacedBlocksShowNumbersWithinItsCap) {
  Enter(3, 1);
  ASSERT_EQ(Layout().editor.env->largestInputNumber, 4);
  ASSERT_NE(Entry("Repeat"), nullptr);
  EXPECT_EQ(Shown(Entry("Repeat")), "4") << "the palette's repeat";
  EXPECT_EQ(Shown(Entry("MoveForward")), "1");

  SceneObject* repeat = DragIntoProgram("Repeat");
  ASSERT_NE(repeat, nullptr);
  EXPECT_EQ(FieldOf(repeat)->GetText(), "4") << "the placed repeat";

  // A level without a cap keeps the template's numbers.
  Corvel::Forget(scene->OpenLevel(4, 1, eCodeBlocks::Clear), "test");
  Settle();
  ASSERT_NE(Entry("Repeat"), nullptr);
  EXPECT_EQ(Shown(Entry("Repeat")), "10");
}

} // namespace
