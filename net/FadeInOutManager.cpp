/*
 * Runs the splash as coroutines: Splash starts the fade in, waits for the flag Fade sets at its
 * end, holds the picture, then starts the fade out, whose end loads the next scene.
 */
#include "net/FadeInOutManager.h"

#include "engine/core/Time.h"
#include "engine/resources/EngineScene.h"
#include "engine/ui/CanvasGroup.h"

void FadeInOutManager::StartFade() { StartRoutine(Splash()); }
void FadeInOutManager::FadeIn() { StartRoutine(Fade(true)); }
void FadeInOutManager::FadeOut() { StartRoutine(Fade(false)); }

Corvel::Routine FadeInOutManager::Splash() {
  StartRoutine(Fade(true));
  co_await Corvel::WaitUntil([this] { return isCompleteFade; });
  co_await Corvel::WaitForSeconds(showImageTIme);
  StartRoutine(Fade(false));
}

Corvel::Routine FadeInOutManager::Fade(bool fadeIn) {
  float timer = 0.0f;
  SetAlpha(fadeIn ? 0.0f : 1.0f);
  while (timer < duration) {
    SetAlpha(fadeIn ? timer / duration : 1.0f - timer / duration);
    co_await Corvel::NextFrame();
    timer += Corvel::Time::deltaTime();
  }
  // The loop stops short of the end value: with duration 1 and timer going from 0.98 to 1.01, the
  // last alpha set was 0.98.
  SetAlpha(fadeIn ? 1.0f : 0.0f);
  if (fadeIn) {
    isCompleteFade = true;
  } else {
    // Calling FadeOut alone changes the scene too.
    Corvel::EngineScene::Load(nextSceneName);
  }
}

void FadeInOutManager::SetAlpha(float alpha) {
  if (auto* group = canvasGroup.Get()) group->SetAlpha(alpha);
}
