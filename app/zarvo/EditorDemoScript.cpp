/*
 * Plays a list of pointer gestures, spread over frames as a small state machine. SampleProgram
 * returns pairs of functions instead of fixed points, since later drops aim at blocks that earlier
 * gestures put in place. Update calls a pair when its gesture begins, then queues the press, the
 * moves and the release.
 */
#include "app/zarvo/EditorDemoScript.h"

#include "blocks/editor/Pyx_UI_BlocksSelectionViewer.h"
#include "blocks/editor/Pyx_UI_SelectionPanel.h"
#include "blocks/model/Pyx_ProgrammingEnv.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using namespace Corvel;

namespace ZarvoDemo {

namespace {

// A missing object gives the zero point, so a lookup that finds nothing still yields a position.
Vector2 CornerOf(const SceneObject* object) {
  if (!object) return {};
  Vector3 p = object->GetTransform()->Position();
  return {p.x, p.y};
}

// A panel with too few entries gives null, but the page index is not checked and must exist.
SceneObject* Entry(const Pyx_EditorScene& editor, int page, int index) {
  const auto& pages = editor.selectionViewer->SelectionPanelsList();
  SceneObject* panel = pages[static_cast<std::size_t>(page)]->Owner();
  return panel->ChildCount() > index ? panel->GetChild(index) : nullptr;
}

SceneObject* BodyOf(SceneObject* block) { return block ? block->GetChild(0)->GetChild(1) : nullptr; }

SceneObject* FirstIn(SceneObject* body) { return body && body->ChildCount() > 0 ? body->GetChild(0) : nullptr; }

SceneObject* LastChild(SceneObject* block) {
  return block && block->ChildCount() > 0 ? block->GetChild(block->ChildCount() - 1) : nullptr;
}

} // namespace

std::vector<EditorDemoScript::Gesture> EditorDemoScript::SampleProgram(const Pyx_EditorScene& editor,
                                                                        SceneObject* defaultBlock) {
  const float scale = editor.Scale();
  // Ten units right and down from a block's corner, to press inside it. Drops add the same grip,
  // so a block that keeps its offset from the pointer lands with its corner at the spot plus the
  // offset.
  const Vector2 grip = Vector2{10, -10} * scale;
  Ref<SceneObject> trigger(defaultBlock);
  // The functions outlive this call, so they capture the editor and the grip by value.
  auto entryGrip = [editor, grip](int page, int index) {
    return [editor, grip, page, index] { return CornerOf(Entry(editor, page, index)) + grip; };
  };
  auto at = [grip](std::function<SceneObject*()> spot, Vector2 offset) {
    return [grip, spot, offset] { return CornerOf(spot()) + offset + grip; };
  };
  // Used for both ends of a gesture, this makes the drag a click on the spot.
  auto tab = [editor](int index) {
    return [editor, index] {
      return editor.tabs[static_cast<std::size_t>(index)]->Owner()->GetComponent<RectTransform>()->WorldRect().Center();
    };
  };
  const Vector2 near = Vector2{6, -4} * scale;
  auto body = [trigger] { return BodyOf(trigger.Get()); };
  // Resolves to null until the first gesture has put a block into the trigger's body, hence the
  // lookup at call time.
  auto repeatBody = [trigger] { return BodyOf(FirstIn(BodyOf(trigger.Get()))); };
  auto belowRepeat = [trigger] { return LastChild(FirstIn(BodyOf(trigger.Get()))); };
  return {
      {entryGrip(0, 3), at(body, near)},         // Repeat into the trigger's body
      {tab(3), tab(3)},                          // the actions page
      {entryGrip(3, 0), at(repeatBody, near)},   // a slide into the Repeat
      {entryGrip(3, 3), at(belowRepeat, near)},  // a colour change below the Repeat
  };
}

// With 6 move and 3 settle frames a gesture takes 11 updates: press at 0, moves at 1 to 6, release
// at 7, and the step to the next gesture at 10. Four gestures and the 2 start frames make 46.
void EditorDemoScript::Update() {
  if (Done()) return;
  if (_waited < kStartFrames) {
    ++_waited;
    return;
  }
  const Gesture& gesture = gestures[_gesture];
  if (_frame == 0) {
    _from = gesture.from();
    _to = gesture.to();
    Input::QueueMousePosition(_from);
    Input::QueueMouseButton(MouseButton::Left, true);
  } else if (_frame <= kMoveFrames) {
    // Reaches exactly 1 on the last move, so the pointer is at the end point before the release.
    float t = static_cast<float>(_frame) / kMoveFrames;
    Input::QueueMousePosition(_from + (_to - _from) * t);
  } else if (_frame == kMoveFrames + 1) {
    Input::QueueMouseButton(MouseButton::Left, false);
  } else if (_frame >= kMoveFrames + 1 + kSettleFrames) {
    ++_gesture;
    _frame = 0;
    // Leaves before the increment; otherwise the next gesture would begin at frame 1 and miss its
    // press.
    return;
  }
  ++_frame;
}

} // namespace ZarvoDemo
