// The game's command and sensor block kinds as the pupil gets them from the
// palette: each shipped ".block" file builds a block of its kind with the
// instruction of its class, a Korean label, and the colour of its family
// (commands one colour, sensors another, apart from the control blocks).
#include <gtest/gtest.h>

#include <string>

#include "blocks/interfaces/I_Pyx_Block.h"
#include "blocks/interfaces/I_Pyx_BlockLayout.h"
#include "blocks/model/BlockTypeEnum.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/stage/ProgramFixture.h"

using namespace ZarvoTest;

namespace {

struct KindCase {
  const char* file;
  const char* instruction;
  BlockTypeEnum type;
};

class StageBlockTemplates : public ProgramFixture, public ::testing::WithParamInterface<KindCase> {
protected:
  Corvel::Color ColourOf(const char* file) {
    Corvel::SceneObject* block = program.AddBlock(std::string("Blocks/") + file);
    return block ? block->GetComponent<I_Pyx_Block>()->Layout()->Color() : Corvel::Color{};
  }
};

using StageBlockFamilies = StageBlockTemplates;

// A label made of Hangul syllables (U+AC00 to U+D7A3, 3 bytes from 0xEA to 0xED).
bool HasHangul(const std::string& text) {
  for (unsigned char c : text) {
    if (c >= 0xEA && c <= 0xED) return true;
  }
  return false;
}

TEST_P(StageBlockTemplates, BuildABlockOfTheirInstruction) {
  const KindCase& c = GetParam();
  Corvel::SceneObject* block = program.AddBlock(std::string("Blocks/") + c.file);
  ASSERT_NE(block, nullptr);
  auto* iblock = block->GetComponent<I_Pyx_Block>();
  ASSERT_NE(iblock, nullptr);
  EXPECT_EQ(iblock->Type(), c.type);
  auto* instruction = block->GetComponent<Pyx_InstructionBase>();
  ASSERT_NE(instruction, nullptr);
  const Corvel::TypeInfo* type = Corvel::TypeRegistry::Instance().TypeOf(*instruction);
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->Name(), c.instruction);
  std::string labels;
  for (auto* text : block->GetComponentsInChildren<Corvel::Text>(Corvel::IncludeInactive::Yes)) {
    labels += text->GetText();
  }
  EXPECT_TRUE(HasHangul(labels)) << labels;
  const Corvel::Color family = ColourOf(c.type == BlockTypeEnum::operation ? "SensorFire" : "MoveForward");
  EXPECT_EQ(iblock->Layout()->Color(), family);
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, StageBlockTemplates,
    ::testing::Values(KindCase{"MoveForward", "Pyx_Ins_MoveForward", BlockTypeEnum::simple},
                      KindCase{"TurnLeft", "Pyx_Ins_TurnDirection", BlockTypeEnum::simple},
                      KindCase{"TurnRight", "Pyx_Ins_Turn_R", BlockTypeEnum::simple},
                      KindCase{"Jump", "Pyx_Ins_Jump", BlockTypeEnum::simple},
                      KindCase{"Attack", "Pyx_Ins_Attack", BlockTypeEnum::simple},
                      KindCase{"Rescue", "Pyx_Ins_Rescue", BlockTypeEnum::simple},
                      KindCase{"Destroy", "Pyx_Ins_Destroy", BlockTypeEnum::simple},
                      KindCase{"Idle", "Pyx_Ins_Idle", BlockTypeEnum::simple},
                      KindCase{"SensorFire", "Pyx_Var_Fire", BlockTypeEnum::operation},
                      KindCase{"SensorRex", "Pyz_Var_Rex", BlockTypeEnum::operation},
                      KindCase{"SensorCant", "Pyx_Var_Cant", BlockTypeEnum::operation},
                      KindCase{"SensorEggRescue", "Pyx_Var_Egg_Rescue", BlockTypeEnum::operation},
                      KindCase{"SensorEggDestroy", "Pyx_Var_Egg_Destroy", BlockTypeEnum::operation},
                      KindCase{"SensorEnd", "Pyx_Var_End", BlockTypeEnum::operation}),
    [](const auto& test) { return std::string(test.param.file); });

// Commands, sensors, control and operation blocks each look their own.
TEST_F(StageBlockFamilies, HaveFourDifferentColours) {
  const Corvel::Color command = ColourOf("MoveForward");
  const Corvel::Color sensor = ColourOf("SensorFire");
  const Corvel::Color control = ColourOf("Repeat");
  const Corvel::Color operation = ColourOf("And");
  EXPECT_NE(command, sensor);
  EXPECT_NE(command, control);
  EXPECT_NE(command, operation);
  EXPECT_NE(sensor, control);
  EXPECT_NE(sensor, operation);
}

} // namespace
