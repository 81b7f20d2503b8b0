#pragma once
// The main game's coding screen and stage, built in code on the 1920 x 1080
// reference canvas: the palette with the level's blocks on the left, the
// program canvas in the middle with the run bar below it (play, stop, undo,
// redo and the button pair that hides and shows both code panels), and the
// board on the right, seen by the stage camera through the strip the editor
// leaves open. Every button is at least 64 reference pixels tall, above the
// 48 a finger needs at 1080p. The scene builds it when it is first switched
// on unless its references were authored.
#include <string>

#include "blocks/editor/Pyx_EditorScene.h"
#include "engine/core/Ref.h"

class Pyx_UI_LiveValues;

namespace Corvel {
class Button;
class Camera;
class Text;
} // namespace Corvel

namespace Halvorn::Zarvo {

class ZvRunPace;
class ZvScene_MainGame;

struct ZvMainGameLayout {
  static constexpr float kPanelButtonWidth = 96;
  // The one-line note under the palette's blocks (a count the level keeps).
  static constexpr float kPaletteNoteHeight = 56;

  Pyx_EditorScene editor;
  Corvel::Ref<Corvel::Camera> camera;
  Corvel::Ref<Corvel::Button> hideButton;
  Corvel::Ref<Corvel::Button> showButton;
  Corvel::Ref<Corvel::Text> paletteNote;
  // The run bar's step and speed buttons, the pace they set, and the
  // values a run shows on the canvas (ZvRunBarButtons).
  Corvel::Ref<Corvel::Button> stepButton;
  Corvel::Ref<Corvel::Button> speedButton;
  Corvel::Ref<ZvRunPace> pace;
  Corvel::Ref<Pyx_UI_LiveValues> liveValues;

  // Shows `line` at the palette's foot, the blocks' scroll ending above
  // it; an empty line hides it and gives the room back.
  void SetPaletteNote(const std::string& line) const;

  // Builds the screen into the current world and fills the scene's block
  // engine references.
  static ZvMainGameLayout Build(ZvScene_MainGame& scene);
  // The layout the scene built last, while it lives.
  static const ZvMainGameLayout* Current();
};

} // namespace Halvorn::Zarvo
