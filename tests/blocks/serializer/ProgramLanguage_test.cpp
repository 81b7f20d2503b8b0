// A program file holds no shown text: saved while the game shows English it
// is byte for byte the file saved in Korean, and either loads in the other
// language as the same program (labels, dropdown choices and the default
// variable name stay the Korean they are kept as).
#include <gtest/gtest.h>

#include <filesystem>

#include "blocks/serializer/Pyx_ProgramFile.h"
#include "blocks/support/BlocksFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/text/Translations.h"
#include "engine/ui/Text.h"
#include "support/TempFolder.h"

using namespace ZarvoTest;
using Corvel::SceneObject;
using Corvel::Translations;

namespace {

class ProgramLanguage : public BlocksFixture {
protected:
  void TearDown() override { Translations::SetLanguage(Translations::kSourceLanguage); }

  // A program with labels, a dropdown choice, an input and a variable.
  void Build() {
    program->Variables()->AddOrUpdateVariable("변수", "0");
    SceneObject* play = program->AddBlock("Blocks/WhenPlayClicked");
    play->GetTransform()->SetPosition({100, 900, 0});
    SceneObject* repeat = program->AddBlock("Blocks/Repeat", play);
    program->SetInput(repeat, 0, 0, "3");
    ASSERT_NE(program->AddBlock("Blocks/SlideForward", repeat), nullptr);
    SceneObject* set = program->AddBlock("Blocks/SetVariable", play);
    SceneObject* joystick = program->AddBlock("Blocks/WhenJoystickKeyPressed");
    ASSERT_TRUE(set && joystick);
    joystick->GetTransform()->SetPosition({600, 900, 0});
    ASSERT_NE(program->AddBlock("Blocks/Wait", joystick), nullptr);
    Step();
    program->SetInput(set, 0, 0, "변수");
    program->SetInput(set, 0, 1, "5");
    program->SetInput(joystick, 0, 0, "아래");
    Step();
    program->Drop();
  }
  std::string Text() { return Pyx_ProgramFile::ProgramText(program->Env()); }
  std::string Reload(const std::filesystem::path& file) {
    program->Env()->ClearBlocks();
    program->Variables()->RemoveVariable("변수");
    Step();
    Pyx_LoadReport report = program->LoadProgram(file);
    EXPECT_TRUE(report.ok) << report.error;
    Step();
    program->Drop();
    return Text();
  }

  TempFolder folder;
};

TEST_F(ProgramLanguage, SavedInOneLanguageLoadsInTheOther) {
  ASSERT_NO_FATAL_FAILURE(Build());
  const std::string korean = Text();
  ASSERT_NE(korean.find("아래"), std::string::npos);
  const std::filesystem::path koreanFile = folder.Path() / "korean.Pyx";
  ASSERT_TRUE(Pyx_ProgramFile::Save(koreanFile, program->Env()).ok);

  ASSERT_EQ(Corvel::SwitchLanguage("en"), "");
  // The game now shows English, yet the program's text is the same.
  EXPECT_EQ(Text(), korean);
  EXPECT_EQ(Reload(koreanFile), korean);
  const std::filesystem::path englishFile = folder.Path() / "english.Pyx";
  ASSERT_TRUE(Pyx_ProgramFile::Save(englishFile, program->Env()).ok);

  ASSERT_EQ(Corvel::SwitchLanguage("ko"), "");
  EXPECT_EQ(Reload(englishFile), korean);
}

TEST_F(ProgramLanguage, BlocksShowTheirLabelsInTheLanguageButKeepTheirKorean) {
  ASSERT_EQ(Corvel::SwitchLanguage("en"), "");
  SceneObject* repeat = program->AddBlock("Blocks/RepeatForever", program->AddBlock("Blocks/WhenPlayClicked"));
  ASSERT_NE(repeat, nullptr);
  Step();
  std::vector<std::string> kept, shown;
  for (Corvel::Text* label : repeat->GetComponentsInChildren<Corvel::Text>()) {
    kept.push_back(label->GetText());
    shown.push_back(label->ShownText());
  }
  EXPECT_EQ(kept, std::vector<std::string>{"무한 반복하기"});
  EXPECT_EQ(shown, std::vector<std::string>{"repeat forever"});
}

} // namespace
