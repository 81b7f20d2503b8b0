#include "net/AskFirst.h"

#include "net/PopupManager.h"

namespace AskFirst {

namespace {

// The common popup when one lives; asking for it would make a bare one.
PopupManager* CommonPopup() { return PopupManager::HasInstance() ? PopupManager::Instance() : nullptr; }

void Close() {
  if (PopupManager* popup = CommonPopup()) popup->ClosePopup();
}

} // namespace

void Ask(const std::string& question, std::function<void()> step) {
  PopupManager* popup = CommonPopup();
  if (!popup) {
    step();
    return;
  }
  popup->PopupOpen(
      PopupButtons::ConfirmAndCancel, question,
      [step] {
        Close();
        step();
      },
      [] { Close(); });
}

} // namespace AskFirst
