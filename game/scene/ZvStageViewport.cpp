/*
 * Each Refresh gathers the screen size, the stage strip and the covers over it, and compares them
 * with the set last laid out; an equal set ends the pass before the camera is touched. A changed
 * set goes to the camera's viewport first and then, through ZvBoardFit, to the orbit controller's
 * zoom limits and distance.
 */
#include "game/scene/ZvStageViewport.h"

#include <algorithm>

#include "blocks/execution/Pyx_ExecutionManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/stage/view/ZvBoardFit.h"
#include "game/stage/view/ZvCameraController.h"
#include "game/stage/view/ZvStageCover.h"

namespace Halvorn::Zarvo {

Corvel::Rect ZvStageViewport::StageRect() const {
  const bool folded = execution && execution->HidePanel;
  const Corvel::RectTransform* area = codeArea.Get();
  if (folded || !area) return {0, 0, 1, 1};
  const float width = std::max(1.0f, Corvel::Screen::Size().x);
  // In a window 1600 wide with the canvas ending at 640, left is 0.4 and the strip is {0.4, 0,
  // 0.6, 1}.
  const float left = std::clamp(area->WorldRect().XMax() / width, 0.0f, 1.0f);
  return {left, 0, 1 - left, 1};
}

ZvStageViewport::Inputs ZvStageViewport::Gather() const {
  Inputs inputs{Corvel::Screen::Size(), StageRect(), {}};
  // Only what lies over the stage can hide the board.
  const Corvel::Rect pixels{inputs.stage.x * inputs.screen.x, 0, inputs.stage.width * inputs.screen.x,
                            inputs.screen.y};
  for (const Corvel::Rect& cover : ZvStageCover::ScreenRects(Owner()->GetWorld())) {
    if (cover.Overlaps(pixels)) inputs.covers.push_back(cover);
  }
  return inputs;
}

void ZvStageViewport::Refresh() {
  Corvel::Camera* view = camera.Get();
  if (!view) return;
  Inputs inputs = Gather();
  if (_fresh && inputs == _laidOut) return;
  _laidOut = inputs;
  _fresh = true;
  view->SetViewportRect(inputs.stage);
  ZvCameraController* orbit = controller.Get();
  if (!orbit || !orbit->SmoothTarget) return;
  ZvBoardFit::View fit{orbit->SmoothTarget->Position(), orbit->XRotate(), orbit->YRotate(), view->FieldOfView(),
                       view->PixelRect()};
  const float distance = ZvBoardFit::Distance(fit, inputs.covers);
  // The lower limit can only drop here, so the fitted distance stays within the limits: from a
  // minimum of 5, a fit of 3 gives 3 to 7 and a fit of 12 gives 5 to 16.
  orbit->Setting.MinZoomLimit = std::min(orbit->Setting.MinZoomLimit, distance);
  orbit->Setting.MaxZoomLimit = distance + kZoomOutRoom;
  orbit->PlaceAt(distance);
}

// Clearing _fresh forces one layout even when the inputs equal the last ones.
void ZvStageViewport::OnEnable() {
  _fresh = false;
  Refresh();
}

// After the updates: a fold pressed or a window resized in this frame shows
// laid out in the same frame's picture.
void ZvStageViewport::LateUpdate() { Refresh(); }

} // namespace Halvorn::Zarvo
