#pragma once
// The lobby's entry points that a finished sign-in drives: select the stage
// the pupil played last (which opens its level popup) and run the start
// button's sign-in step again now that the pupil is signed in.
#include <cstdint>

class ILobbyWindow {
public:
  virtual ~ILobbyWindow() = default;
  virtual void OnClickStage_Select(std::int32_t stage) = 0;
  virtual void OnClick_Login() = 0;
};
