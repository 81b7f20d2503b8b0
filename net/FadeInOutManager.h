#pragma once
// The splash: fades its picture in over `duration` seconds, holds it for
// `showImageTIme`, fades it out and loads the engine scene `nextSceneName`.
// Runs once, before the splash's first frame; the fades follow game time,
// and a duration of 0 or less finishes at once.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace Corvel {
class CanvasGroup;
}

class FadeInOutManager : public Corvel::Behaviour {
public:
  Corvel::Ref<Corvel::CanvasGroup> canvasGroup;
  float duration = 1.0f;
  float showImageTIme = 1.0f;
  bool isCompleteFade = false;
  std::string nextSceneName;

  void StartFade();
  void FadeIn();
  void FadeOut();

protected:
  void Start() override { StartFade(); }

private:
  Corvel::Routine Splash();
  Corvel::Routine Fade(bool fadeIn);
  void SetAlpha(float alpha);
};
