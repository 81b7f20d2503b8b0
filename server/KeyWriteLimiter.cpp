#include "server/KeyWriteLimiter.h"

#include "server/Secrets.h"

#include <algorithm>
#include <vector>

namespace ZarvoPlatform {

namespace {

// Ten thousand games' worth; full buckets are forgotten first, as a key
// that has not written for a while starts full again anyway.
constexpr std::size_t kMaxBuckets = 10'000;

} // namespace

bool KeyWriteLimiter::Take(std::string_view key, std::int64_t now) {
  std::vector<unsigned char> digest = SignInKeyDigest(key);
  std::string name(digest.begin(), digest.end());
  std::lock_guard hold(_lock);
  // Requests read the clock before they queue for the lock: a later one
  // may come first, and time never runs back for a bucket.
  auto refilled = [&](const Bucket& bucket) {
    std::int64_t elapsed = std::max<std::int64_t>(0, now - bucket.last);
    return std::min(_rule.burst, bucket.tokens + static_cast<double>(elapsed) * _rule.perSecond);
  };
  auto found = _buckets.find(name);
  if (found == _buckets.end()) {
    if (_buckets.size() >= kMaxBuckets) {
      std::erase_if(_buckets, [&](const auto& entry) { return refilled(entry.second) >= _rule.burst; });
      if (_buckets.size() >= kMaxBuckets) _buckets.erase(_buckets.begin());
    }
    found = _buckets.emplace(std::move(name), Bucket{_rule.burst, now}).first;
  }
  Bucket& bucket = found->second;
  bucket.tokens = refilled(bucket);
  bucket.last = std::max(bucket.last, now);
  if (bucket.tokens < 1) return false;
  bucket.tokens -= 1;
  return true;
}

} // namespace ZarvoPlatform
