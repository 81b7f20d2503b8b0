/*
 * Keeps one process-wide list of listeners and tells them, in list order, of each block start and
 * end reported to it.
 */
#include "blocks/execution/Pyx_CommandLog.h"

#include <algorithm>

void Pyx_CommandLog::AddListener(I_Pyx_CommandListener* listener) {
  if (listener && std::find(s_listeners.begin(), s_listeners.end(), listener) == s_listeners.end()) {
    s_listeners.push_back(listener);
  }
}

// The list holds plain pointers, so a listener must be removed before it is destroyed; one removed
// during a round is still told in that round.
void Pyx_CommandLog::RemoveListener(I_Pyx_CommandListener* listener) {
  std::erase(s_listeners, listener);
}

// A snapshot: a listener may remove itself while it is told.
void Pyx_CommandLog::Started(I_Pyx_InstructionBase& block) {
  const std::vector<I_Pyx_CommandListener*> listeners = s_listeners;
  for (I_Pyx_CommandListener* listener : listeners) listener->OnCommandStarted(block);
}

void Pyx_CommandLog::Ended(I_Pyx_InstructionBase& block) {
  const std::vector<I_Pyx_CommandListener*> listeners = s_listeners;
  for (I_Pyx_CommandListener* listener : listeners) listener->OnCommandEnded(block);
}
