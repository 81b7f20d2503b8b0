#pragma once
// The palette's count of the blocks a level's budget still allows, "남은
// 블록 N개", along the palette's bottom edge. When a block taken from the
// palette would not fit, it says so gently until a block fits again. Levels
// without a budget do not show it.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Corvel {
class SceneObject;
class Text;
} // namespace Corvel
class Pyx_ProgrammingEnv;

namespace Halvorn::Zarvo {

class ZvBlockBudgetLabel : public Corvel::Behaviour {
public:
  static constexpr const char* kObjectName = "BlockBudgetLabel";
  static constexpr const char* kRefusedText = "블록을 모두 썼어요. 블록을 빼면 새 블록을 놓을 수 있어요";

  // The label under `palette`, made the first time, counting for `env`;
  // shown only when the environment has a budget.
  static ZvBlockBudgetLabel* Show(Corvel::SceneObject& palette, Pyx_ProgrammingEnv& env);
  static std::string CountText(int left);

  const std::string& Shown() const;

protected:
  void Update() override;

private:
  Corvel::Ref<Corvel::Text> _text;
  Corvel::Ref<Pyx_ProgrammingEnv> _env;
};

} // namespace Halvorn::Zarvo
