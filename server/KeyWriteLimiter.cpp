#include "server/KeyWriteLimiter.h"

#include "server/PlatformStore.h"
#include "server/Secrets.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ZarvoPlatform {

namespace {

std::string Hex(const std::vector<unsigned char>& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (unsigned char byte : bytes) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text;
}

} // namespace

bool KeyWriteLimiter::Take(std::string_view key, std::int64_t now) {
  // By the key's digest: no live key is kept as text.
  std::string name = Hex(SignInKeyDigest(key));
  // A bucket untouched this long is full again, as good as none.
  const auto refill = static_cast<std::int64_t>(std::ceil(_rule.burst / _rule.perSecond));
  bool taken = false;
  _store.UpdateCounter(_book, name, now - refill, [&](const std::optional<Counter>& bucket) {
    // Requests read the clock before they queue for the database: a later
    // one may come first, and time never runs back for a bucket.
    Counter counted = bucket.value_or(Counter{_rule.burst, now});
    std::int64_t elapsed = std::max<std::int64_t>(0, now - counted.touchedAt);
    counted.amount = std::min(_rule.burst, counted.amount + static_cast<double>(elapsed) * _rule.perSecond);
    counted.touchedAt = std::max(counted.touchedAt, now);
    taken = counted.amount >= 1;
    if (taken) counted.amount -= 1;
    return counted;
  });
  return taken;
}

} // namespace ZarvoPlatform
