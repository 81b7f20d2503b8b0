#pragma once
// Pointer input that builds the editor demo's sample program, a gesture at
// a time: a press, a straight move over several frames, a release, and a
// few frames for the blocks to settle. Each gesture finds its start and end
// on the screen when it begins, from where the blocks and the palette are
// then, so it works at every window size.
#include <functional>
#include <vector>

#include "blocks/editor/Pyx_EditorScene.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace ZarvoDemo {

class EditorDemoScript : public Corvel::Behaviour {
public:
  struct Gesture {
    std::function<Corvel::Vector2()> from;
    std::function<Corvel::Vector2()> to;
  };
  static constexpr int kMoveFrames = 6;
  static constexpr int kSettleFrames = 3;
  // The palette and the canvas are laid out at the end of the first frame.
  static constexpr int kStartFrames = 2;
  // Frames the whole sample program takes.
  static int FramesFor(std::size_t gestures) {
    return kStartFrames + static_cast<int>(gestures) * (kMoveFrames + kSettleFrames + 2);
  }

  // The sample program: a play trigger, a Repeat in its body, a slide in
  // the Repeat's body, and a colour change below the Repeat.
  static std::vector<Gesture> SampleProgram(const Pyx_EditorScene& editor, Corvel::SceneObject* defaultBlock);

  std::vector<Gesture> gestures;
  bool Done() const { return _gesture >= gestures.size(); }

protected:
  void Update() override;

private:
  std::size_t _gesture = 0;
  int _frame = 0;
  int _waited = 0;
  Corvel::Vector2 _from, _to;
};

} // namespace ZarvoDemo
