/*
 * Opens, places, hides and destroys windows, and runs the image fade and the message box. An open
 * searches _windows for a live window of the class, loads and lists one if none is found, then
 * hands it to Place. _windows holds weak handles, so entries are tested before use. The message
 * box is loaded through the same open, and its callback is registered for one message at a time.
 * The asynchronous window and message box calls test after a wait whether the manager still
 * exists.
 */
#include "framework/window/HWindowManager.h"

#include <memory>
#include <utility>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "framework/asset/HAssetManager.h"
#include "framework/event/HEventHandler.h"
#include "framework/schedule/HLogger.h"
#include "framework/window/HWindow_MessageBox.h"

namespace Halvorn {

using Corvel::Ref;
using Corvel::Task;

HWindow_MessageBox* HWindowManager::MessageBox() const { return _messageBox.Get(); }

void HWindowManager::Awake() {
  // A canvas assigned beforehand is kept; otherwise the one on the manager's own object serves.
  if (!_baseCanvas) _baseCanvas = GetComponent<Corvel::Canvas>();
}

void HWindowManager::MoveToCanvas(Corvel::RectTransform* rectTM, int canvasType) {
  if (!rectTM) return;
  Corvel::Canvas* canvas = canvasType == kPostCanvasType ? PostCanvas() : BaseCanvas();
  rectTM->SetParent(canvas ? canvas->GetTransform() : nullptr);
}

// Returns the first match in load order. Hidden windows count too, which is how a window closed
// without destroy is found and shown again.
HWindow_base* HWindowManager::FindWindow(const WindowClass& windowClass) const {
  for (const auto& window : _windows) {
    if (window && windowClass.is(*window)) return window.Get();
  }
  return nullptr;
}

// ----- loading and opening

Task<Ref<HWindow_base>> HWindowManager::LoadWindowAsync(WindowClass windowClass) {
  Ref<HWindowManager> self(this);
  std::string path = windowClass.guiPath + windowClass.name;
  if (HAssetManager::DefaultAssetType() == eAssetType::AddressableAsset) path += kAddressableTemplateExtension;
  Ref<Corvel::SceneObject> instance = co_await HAssetManager::InstantiateAsync(
      path, Corvel::Vector3::Zero(), Corvel::Quaternion::Identity(), nullptr, /*caching=*/true);
  Ref<HWindow_base> window(instance ? windowClass.pick(*instance) : nullptr);
  // A manager gone meanwhile lists nothing; the window stays in the scene.
  if (window && self) _windows.push_back(window);
  co_return window;
}

Task<Ref<HWindow_base>> HWindowManager::OpenClassAsync(WindowClass windowClass, float x, float y, WindowFit fit) {
  Ref<HWindowManager> self(this);
  Ref<HWindow_base> window(FindWindow(windowClass));
  if (!window) window = co_await LoadWindowAsync(windowClass);
  if (!self) co_return nullptr;
  if (!window) {
    HLogger::WriteError("[Error]Cant Found Window-{0}", windowClass.name);
    co_return nullptr;
  }
  Place(*window, x, y, fit);
  co_return window;
}

// The order matters: the window is active before it moves, so its hooks
// have run, and it is raised last, over every window placed before it.
void HWindowManager::Place(HWindow_base& window, float x, float y, WindowFit fit) {
  Corvel::SceneObject* object = window.Owner();
  object->SetActive(true);
  Corvel::Transform* transform = object->GetTransform();
  Corvel::Canvas* canvas = BaseCanvas();
  transform->SetParent(canvas ? canvas->GetTransform() : nullptr);
  if (Corvel::RectTransform* rect = window.Rectangle()) {
    if (fit == WindowFit::FillCanvas) {
      // A window anchored to the four corners then fills the canvas.
      rect->SetOffsetMin(Corvel::Vector2::Zero());
      rect->SetOffsetMax(Corvel::Vector2::Zero());
    } else {
      rect->SetAnchoredPosition({x, y});
    }
  }
  transform->SetLocalScale(Corvel::Vector3::One());
  transform->SetAsLastSibling();
}

// ----- closing

void HWindowManager::CloseWindow(HWindow_base* window, bool destroy) {
  if (!window) return;
  if (!destroy) {
    window->Owner()->SetActive(false);
    return;
  }
  // Unlisted before the destroy, because the object lasts until the frame ends and FindWindow
  // would otherwise hand it out again.
  std::erase_if(_windows, [window](const Ref<HWindow_base>& listed) { return listed.Get() == window; });
  window->Owner()->GetWorld().Destroy(window->Owner());
}

void HWindowManager::CloseAllWindows() {
  // A copy keeps this loop valid if a window's Close drops entries from _windows.
  const std::vector<Ref<HWindow_base>> windows = _windows;
  for (const auto& window : windows) {
    if (window) window->Close();
  }
}

// Destroys the objects directly, without calling the windows' Close.
void HWindowManager::DestroyAllWindows() {
  for (const auto& window : _windows) {
    if (window) window->Owner()->GetWorld().Destroy(window->Owner());
  }
  _windows = {};
}

// ----- fade

void HWindowManager::FadeOutIn(float duration, std::function<void()> fun_next) {
  // RunImageFade divides by duration, so zero or less skips the fade and calls fun_next at once.
  // Neither path tests fun_next, so it must not be empty.
  if (duration <= 0) {
    fun_next();
    return;
  }
  StartRoutine(routine_fadeOutIn(duration, std::move(fun_next)));
}

// Calls fun_next between the two fades, so that what it changes happens behind the image.
Corvel::Routine HWindowManager::routine_fadeOutIn(float duration, std::function<void()> fun_next) {
  if (Corvel::Image* image = FadeImage()) image->Owner()->SetActive(true);
  co_await RunImageFade(FadeStep::Cover, duration);
  fun_next();
  co_await Corvel::WaitForSeconds(kFadeHoldSeconds);
  co_await RunImageFade(FadeStep::Uncover, duration);
  if (Corvel::Image* image = FadeImage()) image->Owner()->SetActive(false);
}

// Sets the image's alpha once a frame, up from 0 for Cover and down from 1 for Uncover. With a
// duration of 1 s and frames of 0.25 s, Cover sets 0, 0.25, 0.5, 0.75 and 1, and ends when the
// counter reaches 1.25.
Corvel::Routine HWindowManager::RunImageFade(FadeStep step, float duration) {
  const bool covering = step == FadeStep::Cover;
  float counter = covering ? 0.0f : duration;
  while (covering ? counter <= duration : counter >= 0.0f) {
    if (Corvel::Image* image = FadeImage()) image->SetColor({1.0f, 1.0f, 1.0f, counter / duration});
    co_await Corvel::NextFrame();
    counter += covering ? Corvel::Time::deltaTime() : -Corvel::Time::deltaTime();
  }
}

// ----- the message box

void HWindowManager::ShowMessageBox(eMessageBoxType mbtype, std::string text, MessageBoxCallback fun_res) {
  Corvel::Forget(ShowMessageBoxAsync(mbtype, std::move(text), std::move(fun_res)), "HWindowManager.ShowMessageBox");
}

void HWindowManager::ShowErrorMessage(std::string text, MessageBoxCallback fun_res) {
  ShowMessageBox(eMessageBoxType::None, std::move(text), std::move(fun_res));
}

void HWindowManager::SetMessageBox(HWindow_MessageBox* msgbox) { _messageBox = msgbox; }

Task<> HWindowManager::ShowMessageBoxAsync(eMessageBoxType mbtype, std::string text, MessageBoxCallback fun_res) {
  Ref<HWindowManager> self(this);
  if (!_messageBox) {
    Ref<HWindow_MessageBox> loaded = co_await LoadMessageBox();
    if (!self) co_return;
    // Another call or SetMessageBox may have supplied a box during the wait; that one is kept.
    if (!_messageBox) _messageBox = loaded;
  }
  HWindow_MessageBox* box = _messageBox.Get();
  if (!box) co_return;  // no template: the open has logged it
  box->Owner()->SetActive(true);
  box->SetType(mbtype);
  if (Corvel::Text* label = box->Message()) label->SetText(std::move(text));
  ReplaceMessageBoxCallback(*box, std::move(fun_res));
}

// Requests made while a load is running share its task, so they get the same box. A finished task
// is replaced, because a caller comes here only when there is no box.
Task<Ref<HWindow_MessageBox>> HWindowManager::LoadMessageBox() {
  if (!_messageBoxLoad.IsValid() || _messageBoxLoad.IsDone()) {
    _messageBoxLoad = OpenWindowAsync<HWindow_MessageBox>(false);
  }
  return _messageBoxLoad;
}

// Keeps at most one callback registered. The old one is removed first, so it does not hear the
// close of the new message; an empty fun_res leaves none.
void HWindowManager::ReplaceMessageBoxCallback(HWindow_MessageBox& box, MessageBoxCallback fun_res) {
  if (_messageBoxCallback && _messageBoxCallbackOwner) {
    HEventHandler::UnregisterEvent(_messageBoxCallbackOwner.Get(), kCloseWindowEvent, _messageBoxCallback);
  }
  _messageBoxCallback = {};
  _messageBoxCallbackOwner = nullptr;
  if (!fun_res) return;
  _messageBoxCallback = HEventCallback(std::move(fun_res));
  _messageBoxCallbackOwner = box.Owner();
  HEventHandler::RegisterEvent(box.Owner(), kCloseWindowEvent, _messageBoxCallback);
}

void HWindowManager::CloseMessageBox(eMessageBoxButton btnType) {
  HWindow_MessageBox* box = _messageBox.Get();
  if (!box) return;
  Corvel::SceneObject* object = box->Owner();
  // Hidden before the handlers run, so a handler that shows the next message is not undone by this
  // close.
  object->SetActive(false);
  // Taken before the handlers run: one of them may show the next message,
  // whose callback must survive this close. It goes even when a handler throws.
  struct Unregister {
    HEventCallback callback;
    Ref<Corvel::SceneObject> owner;
    ~Unregister() {
      if (callback && owner) HEventHandler::UnregisterEvent(owner.Get(), kCloseWindowEvent, callback);
    }
  } fired{std::exchange(_messageBoxCallback, {}), std::exchange(_messageBoxCallbackOwner, nullptr)};
  HEventHandler::ExecuteEvent(object, kCloseWindowEvent, btnType);
}

// Resumes the caller from a function posted to the main thread's queue. That function shares
// ownership of the source, which keeps it alive until the result is set.
Task<> HWindowManager::NextFrame() {
  auto source = std::make_shared<Corvel::TaskSource<>>();
  Task<> next = source->GetTask();
  Corvel::World::Current().MainThread().Post([source] { source->SetResult(); });
  co_await next;
}

} // namespace Halvorn
