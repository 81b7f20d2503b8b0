#pragma once
// The common message popup as the server session uses it: a message, a
// confirm action and an optional cancel button. While the popup shows, new
// requests are ignored (the popup decides that, not the caller).
#include <cstdint>
#include <functional>
#include <string>

// The buttons the popup offers: a fatal message only confirms, a question
// may be cancelled.
enum class PopupButtons : std::uint8_t { ConfirmOnly, ConfirmAndCancel };

class ICommonPopup {
public:
  virtual ~ICommonPopup() = default;
  virtual void PopupOpen(PopupButtons buttons, const std::string& msg, std::function<void()> confirmAction,
                         std::function<void()> cancelAction) = 0;
  // Hides the popup; its buttons leave it open for the caller to decide.
  virtual void ClosePopup() = 0;
};
