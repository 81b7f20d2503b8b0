#pragma once
// Process-wide framework settings. Only the sound switch is read in this
// game (the sound manager plays nothing while it is off); the others are
// kept for content and tools that expect them.
#include <string>

namespace Halvorn {

struct HEngineBase {
  static inline bool GameRelease = false;
  static inline bool Sound = true;
  // A content server of a developer's own machine; nothing in the game asks it.
  static inline std::string ContentServerUrl = "http://127.0.0.1:8080";
  static inline std::string TempDataPath = "Assets/Marlit/Data";

  static std::string ContentServerApiUrl() { return ContentServerUrl + "/api"; }
};

} // namespace Halvorn
