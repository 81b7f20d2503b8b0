#pragma once
// The one common message popup: a message, a confirm button and a cancel
// button shown only on request. The server layer uses it for fatal messages
// and for the end of play time. While it shows, further requests are
// dropped whatever their text; the buttons run their actions and leave the
// popup open, ClosePopup hides it. One instance lives for the whole run and
// survives engine scene loads; a copy in a later scene removes itself.
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "net/ICommonPopup.h"
#include "net/PersistentSingleton.h"

namespace Corvel {
class SceneObject;
class Text;
} // namespace Corvel

class PopupManager : public PersistentSingleton<PopupManager>, public ICommonPopup {
public:
  // Its place in the keyboard's Tab order: above every other popup.
  static constexpr int kFocusOrder = 200;

  Corvel::Ref<Corvel::SceneObject> popupBox;
  Corvel::Ref<Corvel::SceneObject> cancelButton;
  Corvel::Ref<Corvel::Text> message;
  std::function<void()> confirm;
  std::function<void()> cancel;

  // Null actions keep the ones set before.
  void PopupOpen(PopupButtons buttons, const std::string& msg, std::function<void()> confirmAction,
                 std::function<void()> cancelAction) override;
  void ConfirmButton();
  void CancelButton();
  void ClosePopup() override;

  bool IsOpen() const;

protected:
  void Awake() override;
};
