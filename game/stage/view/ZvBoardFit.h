#pragma once
// How far the stage camera stands so that the whole board shows in the part
// of the screen left to it: every corner of the board, raised to the height
// of the units standing on it, inside the camera's rectangle with a margin,
// and clear of the panels drawn over that rectangle (the information line,
// the run bar). The camera orbits its target at the given pitch and yaw, as
// ZvCameraController places it; the nearest distance that fits wins, so the
// board is as large as the room allows. Pure maths, no scene.
//
//   ZvBoardFit::View view{.target = {4, 0.3f, 3.6f}, .pitch = 52, .yaw = 0, .fieldOfView = 40,
//                         .viewport = {1380, 0, 540, 1080}};
//   float distance = ZvBoardFit::Distance(view, {{1396, 816, 508, 264}});
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Halvorn::Zarvo {

struct ZvBoardFit {
  // The board's tiles run from -0.5 to 8.5 on x and z; the dinosaur, the
  // monsters and the trees stand about this high on them.
  static constexpr float kUnitHeight = 1.2f;
  // Screen pixels kept free around the board, as a share of the shorter
  // side of the camera's rectangle.
  static constexpr float kMarginShare = 0.03f;
  // The search's bounds, in world units: nearer than this the camera stands
  // inside the trees; farther, a 9 x 9 board is a few pixels on any screen.
  static constexpr float kNearest = 5.0f;
  static constexpr float kFarthest = 80.0f;

  struct View {
    Corvel::Vector3 target;
    float pitch = 0;        // degrees
    float yaw = 0;          // degrees
    float fieldOfView = 60; // degrees across the height
    Corvel::Rect viewport;  // screen pixels, y up
  };

  // The nearest distance at which the board fits; kFarthest when nothing
  // nearer does (a cover over the middle of the camera's rectangle).
  static float Distance(const View& view, const std::vector<Corvel::Rect>& covers);

  // Where `world` lands on the screen with the camera at `distance`, in
  // pixels. Only meaningful for points in front of the camera.
  static Corvel::Vector2 OnScreen(const View& view, float distance, Corvel::Vector3 world);

  // Whether the board fits at `distance`.
  static bool Fits(const View& view, float distance, const std::vector<Corvel::Rect>& covers);
};

} // namespace Halvorn::Zarvo
