#pragma once
// Base of every window: a behaviour on the root of a UI subtree. A window
// opens and closes (closing only hides it, through the window manager),
// locks its buttons against repeated clicks while an answer is awaited,
// groups its buttons by their parent, tells OnFocusWindow when it is
// pressed, and offers the list-item helpers that windows with lists share
// (HListItems.h).
//
// Windows loaded at run time come from the template GuiPath + class name
// (HWindowManager); windows authored in a scene's layout use the same hooks.
// Subclasses that override Awake call this one first. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "framework/object/HObject.h"
#include "framework/window/HListItems.h"

namespace Halvorn {

class HWindow_base : public HObject, public Corvel::IPointerDownHandler, public HListItems {
public:
  // A lock without a time runs this long.
  static constexpr float kDefaultLockSeconds = 10.0f;

  struct OverlapInfo {
    float _wait_time = 0;
    std::function<void()> _error_action;
    std::int64_t _routine_id = 0;
  };

  // Authored; nothing of the framework reads it.
  bool BringToFront = true;
  // When set, a press on the window is reported to OnFocusWindow.
  bool UsingFocusWindow = true;
  static inline std::function<void(HWindow_base*)> OnFocusWindow;
  // Folder prefix of window templates, ending in "/" (the game sets
  // "05. Gui/"). A window class that declares a static GuiPath of its own
  // loads from there instead (GuiPathOf).
  static inline std::string GuiPath;

  template <class T>
  static std::string GuiPathOf();

  // The rectangle on the window's scene object (null on a plain transform).
  Corvel::RectTransform* Rectangle() const;

  // Runs HObject's, then keeps the window's rectangle.
  void Awake() override;

  // Shows the window where it is: no new parent, not raised.
  virtual void Open();
  // Hides the window through the window manager (not while the application
  // quits, when there is none).
  virtual void Close();
  // Flips the window's own active flag; the new state.
  virtual bool ToggleOpenClose();
  // Flips `go`'s own active flag; the state it had before.
  virtual bool ToggleOpenClose(Corvel::SceneObject* go);
  // The anchored position of the window's rectangle. It takes a Vector2:
  // HObject's SetPosition(Vector3), the world position, stays as it is.
  using HObject::SetPosition;
  virtual void SetPosition(Corvel::Vector2 pos);
  virtual void RefreshData() {}
  virtual void FadeEnd() {}

  // ----- click locks: the buttons stay off until the time-out or ButtonUnlock
  std::int64_t ButtonLock(std::function<void()> error_action = {});
  // Disables the buttons now; after `wait_time` seconds of game time enables
  // them again and calls `error_action`. The lock's id.
  virtual std::int64_t ButtonLock(float wait_time, std::function<void()> error_action = {});
  // True when the lock had already ended (timed out, or never taken);
  // otherwise stops its time-out, enables the buttons when asked, false.
  virtual bool ButtonUnlock(std::int64_t routine_id, bool enable_button = true);
  bool HasButtonLock(std::int64_t routine_id) const { return _overlap_routines.contains(routine_id); }

  // Every active button in the window's subtree.
  void DisableButton();
  void EnableButton();
  // Groups the active buttons by the name of their parent object.
  void SetGroupButton();
  // Disables the group of the UI's selected object (a button of this window
  // that was just pressed); nothing when nothing is selected.
  void DisableGroupButton();
  void EnableGroupButton();
  const std::map<std::string, std::vector<Corvel::Ref<Corvel::Button>>>& ButtonGroups() const {
    return _button_groups;
  }
  const std::optional<std::string>& DisableGroupName() const { return _disable_group_name; }

  void OnPointerDown(Corvel::PointerEventData& eventData) override;

protected:
  Corvel::RectTransform* StoredRectangle() const { return _rectTransform.Get(); }

private:
  Corvel::Routine OverlapButtonRoutine(OverlapInfo info);
  void SetGroupInteractable(const std::string& name, bool interactable);

  Corvel::Ref<Corvel::RectTransform> _rectTransform;
  std::map<std::int64_t, Corvel::RoutineHandle> _overlap_routines;
  std::map<std::string, std::vector<Corvel::Ref<Corvel::Button>>> _button_groups;
  std::optional<std::string> _disable_group_name;
};

// ----- templates

template <class T>
std::string HWindow_base::GuiPathOf() {
  static_assert(std::is_base_of_v<HWindow_base, T>, "GuiPathOf takes a window class");
  // An inherited GuiPath is this class's own object; a declared one is not.
  if (static_cast<const void*>(&T::GuiPath) != static_cast<const void*>(&HWindow_base::GuiPath)) {
    return std::string(T::GuiPath);
  }
  return GuiPath;
}

} // namespace Halvorn
