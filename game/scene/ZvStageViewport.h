#pragma once
// Keeps the stage camera on the part of the screen the code panels leave
// and the whole board in view there, at any window size and shape: the
// strip right of the program canvas while the panels show, the whole
// window while they are folded away. Whenever the window's size, the fold
// or a panel over the stage (ZvStageCover) changes, the camera's rectangle
// follows and its distance is fitted again (ZvBoardFit); in between, the
// pupil's own zoom and turns stay as they are.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Corvel {
class Camera;
class RectTransform;
} // namespace Corvel
class Pyx_ExecutionManager;

namespace Halvorn::Zarvo {

class ZvCameraController;

class ZvStageViewport : public Corvel::Behaviour {
public:
  // How far the pupil may zoom out past the fitted distance.
  static constexpr float kZoomOutRoom = 4.0f;

  Corvel::Ref<Corvel::Camera> camera;
  Corvel::Ref<ZvCameraController> controller;
  // The program canvas: the strip begins at its right edge.
  Corvel::Ref<Corvel::RectTransform> codeArea;
  // Whose fold hides the code panels.
  Corvel::Ref<Pyx_ExecutionManager> execution;

  // The camera's rectangle as fractions of the screen, for the present
  // window and fold.
  Corvel::Rect StageRect() const;
  // Lays the stage out now when anything it depends on changed.
  void Refresh();

  void OnEnable() override;
  void LateUpdate() override;

private:
  struct Inputs {
    Corvel::Vector2 screen;
    Corvel::Rect stage;
    std::vector<Corvel::Rect> covers;
    bool operator==(const Inputs&) const = default;
  };
  Inputs Gather() const;

  Inputs _laidOut;
  bool _fresh = false;
};

} // namespace Halvorn::Zarvo
