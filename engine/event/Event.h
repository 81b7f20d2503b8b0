#pragma once
// Event<Args...>: an ordered list of delegates, invoked in the order they were
// added. Invoke walks a copy, so listeners may add or remove listeners (the
// change counts from the next invoke).
#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/event/Delegate.h"

namespace Corvel {

template <class... Args>
class Event {
public:
  using Listener = Delegate<Args...>;

  void AddListener(Listener listener) { _listeners.push_back(std::move(listener)); }
  // Removes the most recently added listener equal to `listener`, as a
  // delegate list removes its last match.
  bool RemoveListener(const Listener& listener) {
    auto it = std::find(_listeners.rbegin(), _listeners.rend(), listener);
    if (it == _listeners.rend()) return false;
    _listeners.erase(std::next(it).base());
    return true;
  }
  void RemoveAllListeners() { _listeners.clear(); }
  bool Contains(const Listener& listener) const {
    return std::find(_listeners.begin(), _listeners.end(), listener) != _listeners.end();
  }
  std::size_t ListenerCount() const { return _listeners.size(); }

  void Invoke(Args... args) const {
    std::vector<Listener> snapshot = _listeners;
    for (const auto& l : snapshot) l(args...);
  }

private:
  std::vector<Listener> _listeners;
};

} // namespace Corvel
