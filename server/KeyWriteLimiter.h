#pragma once
// How many records one sign-in key may write. A game writes a level clear
// and a star record per level and a play-time report a minute; a bucket of
// kKeyWriteBurst writes, refilled by one a second, never holds it back,
// while a script holding the public guest key cannot fill the disk.
//
//   if (!writes.Take(key, now)) refuse();
//
// The buckets live in the store, so a key spread over several servers has
// one bucket.
#include <cstdint>
#include <string>
#include <string_view>

namespace ZarvoPlatform {

struct KeyWriteRule {
  double burst = 120;       // writes a key may make at once
  double perSecond = 1;     // and then this many a second
};

class PlatformStore;

class KeyWriteLimiter {
public:
  // `book`: what the store calls this limiter's buckets ("writes").
  KeyWriteLimiter(PlatformStore& store, std::string book, KeyWriteRule rule)
      : _store(store), _book(std::move(book)), _rule(rule) {}

  // Whether `key` may write now; a write it may make is counted.
  bool Take(std::string_view key, std::int64_t now);

private:
  PlatformStore& _store;
  std::string _book;
  KeyWriteRule _rule;
};

} // namespace ZarvoPlatform
