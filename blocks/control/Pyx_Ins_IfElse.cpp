/*
 * Both answers run a section, so moving on is left to the second call.
 */
#include "blocks/control/Pyx_Ins_IfElse.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Lower(std::string text) {
  // Taking characters as unsigned char keeps negative values, which are undefined for
  // std::tolower, out of it.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

} // namespace

void Pyx_Ins_IfElse::Function() {
  if (_isFirstPlay) {
    _input0 = Input0();
    _value = StringOf(_input0.Get());
    _lastAnswer = _value == "1" || Lower(_value) == "true";
    const int section = *_lastAnswer ? 0 : 1;
    _isFirstPlay = false;
    ExecuteSection(section);
    return;
  }
  _isFirstPlay = true;
  ExecuteNextInstruction();
}
