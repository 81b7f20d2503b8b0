#pragma once
// The label of the lobby's text-size button and what a press does: take
// the next size the settings offer (100%, 125%, 150%, then 100% again), show
// it and apply it at once to every screen. The game keeps the choice through
// Chosen, which the program sets to write its settings file.
#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Halvorn::Zarvo {

class ZvTextSizeButton : public Corvel::Behaviour {
public:
  static constexpr const char* kCaption = "글자 크기 {0}%";

  // Called with the new size in percent after each press.
  static inline std::function<void(int)> Chosen;

  Corvel::Ref<Corvel::Text> Label;

  void TakeNextSize();
  // The size in use now, in percent.
  static int CurrentSize();

protected:
  void OnEnable() override { ShowSize(); }
  void Update() override;

private:
  void ShowSize();
  std::uint64_t _shownGeneration = 0;
};

} // namespace Halvorn::Zarvo
