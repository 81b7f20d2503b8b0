/*
 * Sorts block kinds onto the palette's tabs and supplies each tab's title, colour and empty page.
 * The kind's exact name is looked up first and its block type decides only when the name is
 * unknown. Nothing is kept between calls except the name table.
 */
#include "game/scene/ZvPaletteCategories.h"

#include <unordered_map>

namespace Halvorn::Zarvo {

const char* ZvPaletteCategories::Title(ePaletteCategory category) {
  switch (category) {
  case ePaletteCategory::Moves: return "동작";
  case ePaletteCategory::Control: return "제어";
  case ePaletteCategory::Sensors: return "감지";
  case ePaletteCategory::Operations: return "연산";
  case ePaletteCategory::Variables: return "변수";
  }
  // Reached only by a value outside the enum, which gets a blank title here and grey in Colour.
  return "";
}

Corvel::Color ZvPaletteCategories::Colour(ePaletteCategory category) {
  // Scales channels from 0-255 to 0-1: 0x4C is 76, so about 0.298.
  auto rgb = [](int r, int g, int b) { return Corvel::Color{r / 255.0f, g / 255.0f, b / 255.0f, 1}; };
  switch (category) {
  case ePaletteCategory::Moves: return rgb(0x4C, 0x97, 0xFF);
  case ePaletteCategory::Control: return rgb(0xFF, 0xAB, 0x19);
  case ePaletteCategory::Sensors: return rgb(0x0F, 0xB5, 0xAE);
  case ePaletteCategory::Operations: return rgb(0x59, 0xC0, 0x59);
  case ePaletteCategory::Variables: return rgb(0xFF, 0x8C, 0x1A);
  }
  return Corvel::Color::Gray();
}

ePaletteCategory ZvPaletteCategories::Of(const std::string& kind, BlockTypeEnum type) {
  using enum ePaletteCategory;
  // Built once, on the first call. No row leads to Operations, so an operation-type block that
  // belongs on another page needs its name here.
  static const std::unordered_map<std::string, ePaletteCategory> kKinds = {
      {"MoveForward", Moves}, {"TurnLeft", Moves}, {"TurnRight", Moves}, {"Jump", Moves}, {"Attack", Moves},
      {"Idle", Moves}, {"Rescue", Moves}, {"Destroy", Moves},
      {"WhenPlayClicked", Control}, {"WhenKeyPressed", Control}, {"WhenJoystickKeyPressed", Control},
      {"Repeat", Control}, {"RepeatForever", Control}, {"RepeatUntil", Control}, {"If", Control},
      {"IfElse", Control}, {"Wait", Control}, {"BreakLoop", Control},
      // The dinosaur's questions about the tile ahead, and the keys.
      {"SensorFire", Sensors}, {"SensorRex", Sensors}, {"SensorEnd", Sensors}, {"SensorCant", Sensors},
      {"SensorEggRescue", Sensors}, {"SensorEggDestroy", Sensors}, {"KeyPressed", Sensors},
      {"JoystickKeyPressed", Sensors},
      {"SetVariable", Variables}, {"AddVariable", Variables}, {"Variable", Variables},
  };
  if (auto found = kKinds.find(kind); found != kKinds.end()) return found->second;
  switch (type) {
  case BlockTypeEnum::operation: return Operations;
  case BlockTypeEnum::trigger:
  case BlockTypeEnum::loop:
  case BlockTypeEnum::condition: return Control;
  default: return Moves;
  }
}

std::vector<Pyx_EditorPage> ZvPaletteCategories::Pages() {
  std::vector<Pyx_EditorPage> pages;
  // The index becomes the category, so the enum must run from 0 without gaps and kCount must grow
  // with it, or the last category gets no page.
  for (int i = 0; i < kCount; ++i) {
    const auto category = static_cast<ePaletteCategory>(i);
    pages.push_back({Title(category), {}, category == ePaletteCategory::Variables});
  }
  return pages;
}

} // namespace Halvorn::Zarvo
