#pragma once
// What a running (or held) program holds, shown where the pupil looks: each
// variable's value beside its row of the variable viewer and beside every
// variable block on the canvas, and each condition block's last answer
// ("참" or "거짓", in words as well as colour) once it has been tested. The
// blocks are gathered when a run starts, since the program cannot be edited
// while it runs; the pills are moved each frame after the blocks have run
// and hidden once the run is over.
#include <string>
#include <vector>

#include "blocks/editor/Pyx_UI_Badge.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Corvel {
class RectTransform;
class SceneObject;
} // namespace Corvel
class I_Pyx_ConditionAnswer;
class Pyx_ExecutionManager;
class Pyx_ProgrammingEnv;
class Pyx_UI_VariableViewer;

class Pyx_UI_LiveValues : public Corvel::Behaviour {
public:
  static constexpr const char* kTrueWord = "참";
  static constexpr const char* kFalseWord = "거짓";

  // Set by whoever builds the screen: the canvas's environment, the runner,
  // the canvas's viewport (the block pills are drawn over it) and the
  // palette (its variable rows get theirs).
  Corvel::Ref<Pyx_ProgrammingEnv> env;
  Corvel::Ref<Pyx_ExecutionManager> execution;
  Corvel::Ref<Corvel::RectTransform> blockLayer;
  Corvel::Ref<Corvel::SceneObject> palette;

  // The words of the pill beside `block` (a variable or condition block on
  // the canvas) or beside a variable row; empty when none is shown.
  std::string WordsBeside(const Corvel::SceneObject& blockOrRow) const;
  // How many pills show now.
  int PillsShown() const;

protected:
  void LateUpdate() override;
  void OnDisable() override;

private:
  struct Watched {
    Corvel::Ref<Corvel::SceneObject> object;
    // The variable it names, or empty for a condition.
    std::string variable;
    Corvel::Ref<I_Pyx_ConditionAnswer> condition;
    // A variable block in another block's input.
    bool insideInput = false;
    Pyx_UI_Badge badge;
  };

  void Gather();
  void Forget();
  void ShowBlock(Watched& watched);
  void ShowRow(Watched& watched);
  static std::string ValueOf(const std::string& variable);

  bool _running = false;
  Corvel::Ref<Corvel::SceneObject> _layer;
  std::vector<Watched> _blocks;
  std::vector<Watched> _rows;
};
