#pragma once
// How many records one sign-in key may write. A game writes a level clear
// and a star record per level and a play-time report a minute; a bucket of
// kKeyWriteBurst writes, refilled by one a second, never holds it back,
// while a script holding the public guest key cannot fill the disk.
//
//   if (!writes.Take(key, now)) refuse();
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace ZarvoPlatform {

struct KeyWriteRule {
  double burst = 120;       // writes a key may make at once
  double perSecond = 1;     // and then this many a second
};

class KeyWriteLimiter {
public:
  explicit KeyWriteLimiter(KeyWriteRule rule) : _rule(rule) {}

  // Whether `key` may write now; a write it may make is counted.
  bool Take(std::string_view key, std::int64_t now);

private:
  struct Bucket {
    double tokens = 0;
    std::int64_t last = 0;
  };

  KeyWriteRule _rule;
  std::mutex _lock;
  // By the key's digest: no live key is kept in memory as text.
  std::unordered_map<std::string, Bucket> _buckets;
};

} // namespace ZarvoPlatform
