#pragma once
// The stage as the main-game scene shows it, built on its own: the main
// camera with the stage camera's authored view of the whole board, the sun,
// the input system the camera reads, the dinosaur, and a level's board,
// started as a level start starts it. The offscreen shot of a level and
// the benchmarks build it; tests build the same view headless to know where
// each unit lands on the screen.
#include <optional>
#include <string>

namespace Corvel {
class Camera;
class Template;
} // namespace Corvel

namespace Halvorn::Zarvo {

class ZvCameraController;
class ZvMainAvatar;
class ZvStageGameMap;

class ZvStageView {
public:
  // The camera's authored view: from the near edge, looking down on the
  // middle of the board.
  static constexpr float kTargetX = 4.0f;
  static constexpr float kTargetZ = 3.6f;
  static constexpr float kDistance = 11.5f;
  static constexpr float kPitch = 52.0f;

  struct Parts {
    Corvel::Camera* camera = nullptr;
    ZvCameraController* controller = nullptr;
    ZvMainAvatar* dinosaur = nullptr;
    ZvStageGameMap* board = nullptr;
  };

  // Builds the stage in the current world around the board of `level`;
  // nothing when the board does not build or cannot be played.
  static std::optional<Parts> Open(const Corvel::Template& level);
  // The same from a level file's text; `sourceName` names it in messages.
  static std::optional<Parts> OpenText(const std::string& text, const std::string& sourceName);

  // The stage's main camera and its sun alone; the main-game scene builds
  // its stage with them.
  static Corvel::Camera* MakeCamera(ZvCameraController*& controller);
  static void MakeSun();
};

} // namespace Halvorn::Zarvo
