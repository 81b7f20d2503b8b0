#pragma once
// A small stage for looking at the game's models: board tiles of side 1, the
// sun, and a camera. It holds engine parts only, so the shot tool draws it in
// a window and tests build the same stage headless to know where each part
// lands on the picture.
#include <string>
#include <vector>

#include "engine/render/Camera.h"

namespace ZarvoTools {

class ModelStage {
public:
  static constexpr int kWidth = 960;
  static constexpr int kHeight = 640;
  static constexpr const char* kModelFolder = "03. Models";

  // One model alone on the middle of three by three tiles, facing the
  // camera's right, seen close from the front at three quarters. When `state`
  // is given, the model's controller holds that state at `normalizedTime`.
  static Corvel::Camera* BuildSingle(const std::string& model, const std::string& state = {},
                                     float normalizedTime = 0);
  // Models on a 9 × 9 board of tiles, seven to a row, seen from about where
  // the game's camera stands: what a pupil sees.
  static Corvel::Camera* BuildLineup(const std::vector<std::string>& models);
  // The tile (x, z) that the lineup puts its i-th model on.
  static Corvel::Vector3 LineupTile(int index);

  // The file names (without extension) of every model and of every
  // controller in the resource store's model folder, sorted.
  static std::vector<std::string> ModelNames();
  static std::vector<std::string> ControllerNames();
};

} // namespace ZarvoTools
