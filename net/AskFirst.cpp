#include "net/AskFirst.h"

#include "net/PopupManager.h"

namespace AskFirst {

void Ask(const std::string& question, std::function<void()> step) {
  PopupManager* popup = PopupManager::HasInstance() ? PopupManager::Instance() : nullptr;
  if (!popup) {
    step();
    return;
  }
  popup->PopupOpen(
      PopupButtons::ConfirmAndCancel, question,
      [step] {
        if (PopupManager* open = PopupManager::HasInstance() ? PopupManager::Instance() : nullptr) open->ClosePopup();
        step();
      },
      [] {
        if (PopupManager* open = PopupManager::HasInstance() ? PopupManager::Instance() : nullptr) open->ClosePopup();
      });
}

} // namespace AskFirst
