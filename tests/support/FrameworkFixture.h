#pragma once
// A fresh world per test for the framework's services, plus the clean-up the
// world cannot do: the event handler's tables live for the whole process, so
// the global events tests use are dropped and every entity table is cleared.
// Tests register global handlers only under the names in kTestEventNames.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/event/HEventHandler.h"
#include "support/WorldFixture.h"

namespace ZarvoTest {

inline constexpr std::array<const char*, 10> kTestEventNames = {
    "A", "B", "C", "D", "OnEventHandlerClear", "OnTouchUp", "OnTouchDown", "OnTouchDrag", "OnTouchClick",
    "OnGameObjectAssetLoaded"};

class FrameworkFixture : public WorldFixture {
protected:
  FrameworkFixture() { Forget(); }
  ~FrameworkFixture() override { Forget(); }

  // The messages logged at `level` since the test began, in order.
  std::vector<std::string> Messages(Corvel::LogLevel level) const {
    std::vector<std::string> out;
    for (const auto& entry : log->Entries()) {
      if (entry.level == level) out.push_back(entry.message);
    }
    return out;
  }

private:
  static void Forget() {
    for (const char* name : kTestEventNames) Halvorn::HEventHandler::UnregisterEvent(name);
    Halvorn::HEventHandler::ClearTable();
  }
};

} // namespace ZarvoTest
