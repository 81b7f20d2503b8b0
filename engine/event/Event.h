#pragma once
// Event<Args...>: an ordered list of delegates, invoked in the order they were
// added. Invoke walks a copy, so listeners may add or remove listeners (the
// change counts from the next invoke).
//
// Removal finds its delegate through an index by target, so a canvas of
// thousands of blocks, each taking its listener off as it goes, costs one
// step per block rather than a walk of the whole list each. A removed entry
// is left as a gap and the gaps are swept once they outnumber the listeners.
#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/event/Delegate.h"

namespace Corvel {

template <class... Args>
class Event {
public:
  using Listener = Delegate<Args...>;

  void AddListener(Listener listener) {
    _byKey[listener.Key()].push_back(_listeners.size());
    _listeners.push_back(std::move(listener));
    _removed.push_back(false);
    ++_live;
  }
  // Removes the most recently added listener equal to `listener`, as a
  // delegate list removes its last match.
  bool RemoveListener(const Listener& listener) {
    auto bucket = _byKey.find(listener.Key());
    if (bucket == _byKey.end()) return false;
    std::vector<std::size_t>& positions = bucket->second;
    for (auto it = positions.rbegin(); it != positions.rend(); ++it) {
      if (!(_listeners[*it] == listener)) continue;
      _listeners[*it] = Listener();
      _removed[*it] = true;
      positions.erase(std::next(it).base());
      if (positions.empty()) _byKey.erase(bucket);
      --_live;
      SweepGaps();
      return true;
    }
    return false;
  }
  void RemoveAllListeners() {
    _listeners.clear();
    _removed.clear();
    _byKey.clear();
    _live = 0;
  }
  bool Contains(const Listener& listener) const {
    auto bucket = _byKey.find(listener.Key());
    if (bucket == _byKey.end()) return false;
    return std::any_of(bucket->second.begin(), bucket->second.end(),
                       [&](std::size_t at) { return !_removed[at] && _listeners[at] == listener; });
  }
  std::size_t ListenerCount() const { return _live; }

  void Invoke(Args... args) const {
    std::vector<Listener> snapshot;
    snapshot.reserve(_live);
    for (std::size_t at = 0; at < _listeners.size(); ++at) {
      if (!_removed[at]) snapshot.push_back(_listeners[at]);
    }
    for (const auto& l : snapshot) l(args...);
  }

private:
  // A few gaps cost nothing; past that, and once they outnumber the
  // listeners, the list is closed up and the index made again.
  void SweepGaps() {
    const std::size_t gaps = _listeners.size() - _live;
    if (gaps < 32 || gaps < _live) return;
    std::vector<Listener> kept;
    kept.reserve(_live);
    for (std::size_t at = 0; at < _listeners.size(); ++at) {
      if (!_removed[at]) kept.push_back(std::move(_listeners[at]));
    }
    _listeners = std::move(kept);
    _removed.assign(_listeners.size(), false);
    _byKey.clear();
    for (std::size_t at = 0; at < _listeners.size(); ++at) _byKey[_listeners[at].Key()].push_back(at);
  }

  std::vector<Listener> _listeners;  // in the order added, gaps included
  std::vector<bool> _removed;        // the gaps
  std::unordered_map<const void*, std::vector<std::size_t>> _byKey;
  std::size_t _live = 0;
};

} // namespace Corvel
