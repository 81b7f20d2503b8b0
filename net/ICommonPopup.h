#pragma once
// The common message popup as the server session uses it: a message, a
// confirm action and an optional cancel button. While the popup shows, new
// requests are ignored (the popup decides that, not the caller).
#include <functional>
#include <string>

class ICommonPopup {
public:
  virtual ~ICommonPopup() = default;
  virtual void PopupOpen(bool isCancel, const std::string& msg, std::function<void()> confirmAction,
                         std::function<void()> cancelAction) = 0;
  // Hides the popup; its buttons leave it open for the caller to decide.
  virtual void ClosePopup() = 0;
};
