#pragma once
// What the main-game scene asks of its window: the popups that end a run,
// the refresh after a level opens, and the story pages of a stage's first
// level. The main-game window implements it; the scene holds it as an
// "or none" reference and does without a window when there is none (the
// headless runner plays a level that way).
#include <cstdint>

namespace Halvorn::Zarvo {

class I_ZvWindow_MainGame {
public:
  virtual ~I_ZvWindow_MainGame() = default;

  // Hides the retry, result and pause popups; called last when a level has
  // opened.
  virtual void RefreshWindow() = 0;
  // The program ended with the dinosaur on the goal: report the clear and
  // show the clear popup (after 2 s). Switches the game state to Result.
  virtual void OpenLevelClearPopup() = 0;
  // The run failed: the retry popup after `delay` seconds. Switches the game
  // state to Result.
  virtual void OpenRetryPopup(float delay) = 0;
  // Shows or hides the story popup (Popup_Story.Story).
  virtual void ShowStory(bool visible) = 0;
  // Fills the story popup for `stage`, page `now`.
  virtual void SetStoryInfo() = 0;
  virtual void SetStoryText(std::int32_t stage, std::int32_t now) = 0;
};

} // namespace Halvorn::Zarvo
