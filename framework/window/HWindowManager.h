#pragma once
// The owner of the windows loaded at run time. A window class T loads from
// the template GuiPath + T's short name (through the asset manager, its
// descriptor cached), is parented to BaseCanvas and opened; a window already
// loaded is opened again instead of loading a second copy. Closing hides a
// window and keeps it listed; only CloseWindow with `destroy` and
// DestroyAllWindows drop windows. The manager also runs a full-screen fade
// and shows the one shared message box.
//
// Loads complete in a later frame: two opens of one class in the same frame
// both load, because a window is listed only once its load finishes.
//
//   if (auto* windows = HWindowManager::Instance()) windows->OpenWindow<ZvWindow_Rank>();
//   Ref<ZvWindow_Rank> rank = co_await windows->OpenWindowAsync<ZvWindow_Rank>(0, 120);
//   windows->ShowMessageBox(eMessageBoxType::YESNO, "다시 할까요?", [](eMessageBoxButton b) { … });
// Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/event/Delegate.h"
#include "engine/reflection/Demangle.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/event/HEventCallback.h"
#include "framework/schedule/HSingleton.h"
#include "framework/window/HWindow_base.h"
#include "framework/window/eMessageBoxButton.h"
#include "framework/window/eMessageBoxType.h"

namespace Halvorn {

class HWindow_MessageBox;

class HWindowManager : public HSingleton<HWindowManager> {
public:
  // Appended to template names when the default asset kind is the
  // addressable store, whose names carry the template file's extension.
  static constexpr const char* kAddressableTemplateExtension = ".json";
  // The fade holds the covered screen this long after calling fun_next.
  static constexpr float kFadeHoldSeconds = 0.5f;
  // The message box's entity event, with the pressed eMessageBoxButton.
  static constexpr const char* kCloseWindowEvent = "CloseWindow";
  // MoveToCanvas's canvas type for PostCanvas; any other means BaseCanvas.
  static constexpr int kPostCanvasType = 1;

  using MessageBoxCallback = Corvel::Delegate<eMessageBoxButton>;

  // What a load needs to know of a window class. The overridable load takes
  // this, since a template operation cannot be overridden.
  struct WindowClass {
    std::string name;     // the short class name, the template's name
    std::string guiPath;  // HWindow_base::GuiPathOf the class
    std::function<HWindow_base*(const Corvel::SceneObject&)> pick;  // its component on an instance
    std::function<bool(const HWindow_base&)> is;                   // the class or one derived from it

    template <class T>
    static WindowClass Of();
  };

  // ----- authored fields
  Corvel::Image* FadeImage() const { return _fade_image.Get(); }
  void SetFadeImage(Corvel::Image* image) { _fade_image = image; }
  Corvel::Canvas* BaseCanvas() const { return _baseCanvas.Get(); }
  void SetBaseCanvas(Corvel::Canvas* canvas) { _baseCanvas = canvas; }
  Corvel::Canvas* PostCanvas() const { return _postCanvas.Get(); }
  void SetPostCanvas(Corvel::Canvas* canvas) { _postCanvas = canvas; }

  // Loaded windows in load order; a window destroyed behind the manager's
  // back reads as empty.
  const std::vector<Corvel::Ref<HWindow_base>>& Windows() const { return _windows; }
  HWindow_MessageBox* MessageBox() const;

  // Without an authored BaseCanvas, the canvas on the manager's own object.
  void Awake() override;
  // Parents `rectTM` to PostCanvas for kPostCanvasType, else to BaseCanvas.
  virtual void MoveToCanvas(Corvel::RectTransform* rectTM, int canvasType);

  // ----- finding
  template <class T>
  T* FindWindow() const;
  // Looks once per frame until a T is listed; it never gives up (while the
  // manager lives).
  template <class T>
  Corvel::Task<Corvel::Ref<T>> FindWindowAsync();
  // A listed T whose own active flag is set.
  template <class T>
  bool IsOpend() const;

  // ----- loading and opening
  template <class T>
  Corvel::Task<Corvel::Ref<T>> LoadWindowAsync();
  // Instantiates the class's template (cached descriptor) and lists the
  // window it carries; null when the template is missing or has none.
  virtual Corvel::Task<Corvel::Ref<HWindow_base>> LoadWindowAsync(WindowClass windowClass);
  // Finds or loads a T, then activates it, parents it to BaseCanvas, fills
  // the canvas (`fullscreen`) or anchors it at (x, y), resets its scale and
  // draws it over its siblings. A missing template logs
  // "[Error]Cant Found Window-" + the class name and yields null.
  template <class T>
  Corvel::Task<Corvel::Ref<T>> OpenWindowAsync(float x, float y, bool fullscreen = false);
  template <class T>
  Corvel::Task<Corvel::Ref<T>> OpenWindowAsync(bool fullscreen = true) {
    return OpenWindowAsync<T>(0, 0, fullscreen);
  }
  // Without waiting; a failure is logged.
  template <class T>
  void OpenWindow(bool fullscreen = true);
  template <class T>
  void OpenWindow(float x, float y);
  // Hides an open T, otherwise opens one at (x, y).
  template <class T>
  Corvel::Task<> ToggleWindowAsync(float x, float y);
  template <class T>
  void ToggleWindow(float x, float y);

  // ----- closing
  // Null: nothing. Otherwise hides the window, or with `destroy` unlists it
  // and destroys its object.
  void CloseWindow(HWindow_base* window, bool destroy = false);
  template <class T>
  void CloseWindow(bool destroy = true) {
    CloseWindow(FindWindow<T>(), destroy);
  }
  // Each listed window's own Close, in list order; the list stays.
  void CloseAllWindows();
  // Destroys every listed window's object and starts a new, empty list.
  void DestroyAllWindows();

  // ----- fade
  // 0 or less: fun_next at once. Otherwise the fade routine on the manager.
  virtual void FadeOutIn(float duration, std::function<void()> fun_next);
  // Covers the screen with the fade image over `duration` seconds, calls
  // fun_next, holds half a second, clears it over `duration` again.
  Corvel::Routine routine_fadeOutIn(float duration, std::function<void()> fun_next);

  // ----- the message box
  // Loads the box on first use (a frame later), shows it with `text` and the
  // buttons of `mbtype`; fun_res hears the button that closes it. Each
  // callback is called once, for the showing it came with: a later showing
  // replaces one not yet called. Other "CloseWindow" handlers on the box
  // stay as they are.
  void ShowMessageBox(eMessageBoxType mbtype, std::string text, MessageBoxCallback fun_res = {});
  // Hides the box, then fires "CloseWindow" on it with `btnType`.
  void CloseMessageBox(eMessageBoxButton btnType = eMessageBoxButton::OK);
  void ShowErrorMessage(std::string text, MessageBoxCallback fun_res = {});
  void SetMessageBox(HWindow_MessageBox* msgbox);

private:
  friend void RegisterWindowTypes();

  // How an opened window is placed. The public opens keep their flag (their
  // defaults differ: the (x, y) open anchors, the plain one fills); inside,
  // the choice reads at the call.
  enum class WindowFit : std::uint8_t { AtPoint, FillCanvas };
  static WindowFit FitOf(bool fullscreen) { return fullscreen ? WindowFit::FillCanvas : WindowFit::AtPoint; }
  // Which half of the fade runs.
  enum class FadeStep : std::uint8_t { Cover, Uncover };

  HWindow_base* FindWindow(const WindowClass& windowClass) const;
  Corvel::Task<Corvel::Ref<HWindow_base>> OpenClassAsync(WindowClass windowClass, float x, float y, WindowFit fit);
  void Place(HWindow_base& window, float x, float y, WindowFit fit);
  Corvel::Task<> ShowMessageBoxAsync(eMessageBoxType mbtype, std::string text, MessageBoxCallback fun_res);
  Corvel::Task<Corvel::Ref<HWindow_MessageBox>> LoadMessageBox();
  void ReplaceMessageBoxCallback(HWindow_MessageBox& box, MessageBoxCallback fun_res);
  // One half of the fade: alpha from 0 up to 1 (covering) or from 1 down to 0.
  Corvel::Routine RunImageFade(FadeStep step, float duration);
  // Resumes in the next frame's routine phase.
  static Corvel::Task<> NextFrame();

  Corvel::Ref<Corvel::Image> _fade_image;
  Corvel::Ref<Corvel::Canvas> _baseCanvas;
  Corvel::Ref<Corvel::Canvas> _postCanvas;
  std::vector<Corvel::Ref<HWindow_base>> _windows;
  Corvel::Ref<HWindow_MessageBox> _messageBox;
  // The box's load in flight: showings in the frames before it lands share
  // it rather than loading boxes of their own.
  Corvel::Task<Corvel::Ref<HWindow_MessageBox>> _messageBoxLoad;
  // The callback of the current showing, and the object it is registered on.
  HEventCallback _messageBoxCallback;
  Corvel::Ref<Corvel::SceneObject> _messageBoxCallbackOwner;
};

// ----- templates

template <class T>
HWindowManager::WindowClass HWindowManager::WindowClass::Of() {
  static_assert(std::is_base_of_v<HWindow_base, T>, "windows derive from HWindow_base");
  WindowClass c;
  c.name = Corvel::ShortTypeName(typeid(T));
  c.guiPath = HWindow_base::GuiPathOf<T>();
  c.pick = [](const Corvel::SceneObject& instance) -> HWindow_base* { return instance.GetComponent<T>(); };
  c.is = [](const HWindow_base& window) { return dynamic_cast<const T*>(&window) != nullptr; };
  return c;
}

template <class T>
T* HWindowManager::FindWindow() const {
  for (const auto& window : _windows) {
    if (T* found = dynamic_cast<T*>(window.Get())) return found;
  }
  return nullptr;
}

template <class T>
Corvel::Task<Corvel::Ref<T>> HWindowManager::FindWindowAsync() {
  Corvel::Ref<HWindowManager> self(this);
  while (self) {
    if (T* found = FindWindow<T>()) co_return Corvel::Ref<T>(found);
    co_await NextFrame();
  }
  co_return nullptr;
}

template <class T>
bool HWindowManager::IsOpend() const {
  T* window = FindWindow<T>();
  return window && window->Owner()->ActiveSelf();
}

template <class T>
Corvel::Task<Corvel::Ref<T>> HWindowManager::LoadWindowAsync() {
  Corvel::Ref<HWindow_base> window = co_await LoadWindowAsync(WindowClass::Of<T>());
  co_return Corvel::Ref<T>(dynamic_cast<T*>(window.Get()));
}

template <class T>
Corvel::Task<Corvel::Ref<T>> HWindowManager::OpenWindowAsync(float x, float y, bool fullscreen) {
  Corvel::Ref<HWindow_base> window = co_await OpenClassAsync(WindowClass::Of<T>(), x, y, FitOf(fullscreen));
  co_return Corvel::Ref<T>(dynamic_cast<T*>(window.Get()));
}

template <class T>
void HWindowManager::OpenWindow(bool fullscreen) {
  Corvel::Forget(OpenWindowAsync<T>(0, 0, fullscreen), "HWindowManager.OpenWindow");
}

template <class T>
void HWindowManager::OpenWindow(float x, float y) {
  Corvel::Forget(OpenWindowAsync<T>(x, y, false), "HWindowManager.OpenWindow");
}

template <class T>
Corvel::Task<> HWindowManager::ToggleWindowAsync(float x, float y) {
  if (IsOpend<T>()) {
    CloseWindow<T>(false);
    co_return;
  }
  co_await OpenWindowAsync<T>(x, y, false);
}

template <class T>
void HWindowManager::ToggleWindow(float x, float y) {
  Corvel::Forget(ToggleWindowAsync<T>(x, y), "HWindowManager.ToggleWindow");
}

} // namespace Halvorn
