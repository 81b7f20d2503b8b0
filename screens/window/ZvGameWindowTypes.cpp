/*
 * Makes the main-game window known by text: its class name, its base, some of its fields and the
 * handlers that can be called by name. The game's own types are registered first, then one builder
 * collects the window's entries.
 */
#include "screens/window/ZvGameWindowTypes.h"

#include "engine/reflection/TypeBuilder.h"
#include "framework/window/HWindow_base.h"
#include "game/ZvGameTypes.h"
#include "game/ZvNestedField.h"
#include "screens/window/ZvWindow_MainGame.h"

namespace Halvorn::Zarvo {

void RegisterGameWindowTypes() {
  RegisterGameTypes();
  using W = ZvWindow_MainGame;
  auto w = Corvel::TypeRegistry::Instance().Register<W>("ZvWindow_MainGame").Base<HWindow_base>();
  // The dotted name stands for a field inside a member struct: the first pointer picks the popup
  // in the window, the second the field in that popup.
  NestedField(w, "Popup_Retry.Root", &W::Popup_Retry, &W::NPopup_Retry::Root);
  NestedField(w, "Popup_Result.Root", &W::Popup_Result, &W::NPopup_Result::Root);
  NestedField(w, "Popup_Pause.Root", &W::Popup_Pause, &W::NPopup_Puase::Root);
  NestedField(w, "Popup_Story.Story", &W::Popup_Story, &W::NPopup_Story::Story);
  w.Field("MaxStoryCount", &W::MaxStoryCount)
      .Field("NowStoryCount", &W::NowStoryCount)
      .Field("tutorialStep", &W::tutorialStep);
  // The strings are separate from the C++ names, and the compiler does not compare them. Renaming
  // a handler leaves its string as it was, and changing a string breaks whatever looks the handler
  // up by the old one.
  w.Method("OnClick_ToLobby", &W::OnClick_ToLobby)
      .Method("OnClick_Retry", &W::OnClick_Retry)
      .Method("OnClickRetry_Retry", &W::OnClickRetry_Retry)
      .Method("OnClickRetry_Fix", &W::OnClickRetry_Fix)
      .Method("OnClickRetry_Close", &W::OnClickRetry_Close)
      .Method("OnClickRetry_Hint", &W::OnClickRetry_Hint)
      .Method("OnClickHint_Back", &W::OnClickHint_Back)
      .Method("OnClickLevelClear_Close", &W::OnClickLevelClear_Close)
      .Method("OnClickLevelClear_NextLevel", &W::OnClickLevelClear_NextLevel)
      .Method("OnClickPuase_Continue", &W::OnClickPuase_Continue)
      .Method("OnClick_Tutorial", &W::OnClick_Tutorial)
      .Method("OnClick_SkipStory", &W::OnClick_SkipStory)
      .Method("OnClick_Story_Next", &W::OnClick_Story_Next)
      .Method("OnClick_Story_Prev", &W::OnClick_Story_Prev)
      .Method("OpenPausePopup", &W::OpenPausePopup)
      .Method("RefreshWindow", &W::RefreshWindow);
}

} // namespace Halvorn::Zarvo
