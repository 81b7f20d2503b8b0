// The game's own block kinds (commands and sensors) build as blocks of the
// language: every kind under Blocks/ loads with the game's types, carries
// its instruction and shows its label.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "blocks/Pyx_ProgramBuilder.h"
#include "blocks/interfaces/I_Pyx_Block.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/ZvGameTypes.h"
#include "support/WorldFixture.h"

namespace {

// Every kind under Blocks/: the game's command and sensor kinds need the
// game's types, and with them the language's own kinds must still build.
std::vector<std::string> KindNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(Corvel::Resources::Root() / "Blocks")) {
    if (entry.path().extension() == ".block") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class GameBlockTemplates : public ZarvoTest::WorldFixture, public ::testing::WithParamInterface<std::string> {
protected:
  GameBlockTemplates() { Halvorn::Zarvo::RegisterGameTypes(); }
};

TEST_P(GameBlockTemplates, BuildWithTheirInstructionAndLabel) {
  Pyx_ProgramBuilder program;
  Corvel::SceneObject* block = program.AddBlock("Blocks/" + GetParam());
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->Name(), GetParam());
  auto* iblock = block->GetComponent<I_Pyx_Block>();
  ASSERT_NE(iblock, nullptr);
  EXPECT_NE(iblock->Instruction(), nullptr);
  std::string labels;
  for (auto* text : block->GetComponentsInChildren<Corvel::Text>(Corvel::IncludeInactive::Yes)) labels += text->GetText();
  EXPECT_FALSE(labels.empty());
}

INSTANTIATE_TEST_SUITE_P(Authored, GameBlockTemplates, ::testing::ValuesIn(KindNames()),
                         [](const ::testing::TestParamInfo<std::string>& kind) { return kind.param; });

} // namespace
