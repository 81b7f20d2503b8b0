#include "server/SignInLimiter.h"

#include <algorithm>
#include <cmath>

namespace ZarvoPlatform {

namespace {

// Guessing many made-up login ids must not grow the books without end.
constexpr std::size_t kMaxNames = 100'000;

// `since` may be below 0: a try reads the clock before it queues for the lock.
double Faded(double count, std::int64_t since, const StrikeRule& rule) {
  return std::max(0.0, count - static_cast<double>(std::max<std::int64_t>(0, since)) / rule.fadeSeconds);
}

std::int64_t WaitAfter(double count, const StrikeRule& rule) {
  if (count < rule.freeStrikes) return 0;
  // Rounded, so the little a strike fades between two tries does not hold
  // the wait back a step.
  double power = std::round(count - rule.freeStrikes);
  if (power >= 30) return rule.maxWait;
  return std::min(rule.maxWait, std::int64_t{1} << static_cast<int>(power));
}

} // namespace

std::int64_t SignInLimiter::Wait(const Book& book, std::string_view name, const StrikeRule& rule,
                                 std::int64_t now) {
  auto found = book.find(std::string(name));
  if (found == book.end()) return 0;
  // The wait counts from the last wrong try, by the strikes it left.
  std::int64_t until = found->second.last + WaitAfter(found->second.count, rule);
  return std::max<std::int64_t>(0, until - now);
}

void SignInLimiter::Strike(Book& book, std::string_view name, const StrikeRule& rule, std::int64_t now) {
  if (book.size() >= kMaxNames) {
    std::erase_if(book, [&](const auto& entry) {
      return Faded(entry.second.count, now - entry.second.last, rule) < 1;
    });
    if (book.size() >= kMaxNames) book.erase(book.begin());
  }
  Strikes& strikes = book[std::string(name)];
  strikes.count = Faded(strikes.count, now - strikes.last, rule) + 1;
  strikes.last = std::max(strikes.last, now);
}

std::int64_t SignInLimiter::Attempt(std::string_view loginId, std::string_view address, std::int64_t now) {
  std::lock_guard hold(_lock);
  bool open = loginId == _openLoginId;
  std::int64_t wait = std::max(open ? 0 : Wait(_logins, loginId, kLoginStrikes, now),
                               Wait(_addresses, address, kAddressStrikes, now));
  if (wait > 0) return wait;
  if (!open) Strike(_logins, loginId, kLoginStrikes, now);
  return 0;
}

void SignInLimiter::Right(std::string_view loginId) {
  std::lock_guard hold(_lock);
  _logins.erase(std::string(loginId));
}

void SignInLimiter::Wrong(std::string_view address, std::int64_t now) {
  std::lock_guard hold(_lock);
  Strike(_addresses, address, kAddressStrikes, now);
}

} // namespace ZarvoPlatform
