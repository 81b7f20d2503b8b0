#include "server/SignInLimiter.h"

#include <algorithm>
#include <cmath>

namespace ZarvoPlatform {

namespace {

// A day without a wrong try forgets the strikes of a name: even a long run
// of guesses has faded to a few by then.
constexpr std::int64_t kForgetSeconds = 24 * 60 * 60;

// `since` may be below 0: a try reads the clock before it queues for the
// database.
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

// The wait counts from the last wrong try, by the strikes it left.
std::int64_t Wait(const std::optional<Counter>& strikes, const StrikeRule& rule, std::int64_t now) {
  if (!strikes) return 0;
  return std::max<std::int64_t>(0, strikes->touchedAt + WaitAfter(strikes->amount, rule) - now);
}

Counter Struck(const std::optional<Counter>& strikes, const StrikeRule& rule, std::int64_t now) {
  Counter before = strikes.value_or(Counter{});
  return Counter{Faded(before.amount, now - before.touchedAt, rule) + 1, std::max(before.touchedAt, now)};
}

} // namespace

std::int64_t SignInLimiter::Attempt(std::string_view loginId, std::string_view address, std::int64_t now) {
  std::int64_t addressWait = Wait(_store.ReadCounter(_addresses, address), kAddressStrikes, now);
  if (loginId == _openLoginId) return addressWait;
  if (addressWait > 0) return std::max(addressWait, Wait(_store.ReadCounter(_logins, loginId), kLoginStrikes, now));
  // The wait is read and the strike made in one step: guesses sent at once
  // to several servers still wait one behind the other.
  std::int64_t wait = 0;
  _store.UpdateCounter(_logins, loginId, now - kForgetSeconds, [&](const std::optional<Counter>& strikes) {
    wait = Wait(strikes, kLoginStrikes, now);
    return wait > 0 ? *strikes : Struck(strikes, kLoginStrikes, now);
  });
  return wait;
}

void SignInLimiter::Right(std::string_view loginId) { _store.ForgetCounter(_logins, loginId); }

void SignInLimiter::Wrong(std::string_view address, std::int64_t now) {
  _store.UpdateCounter(_addresses, address, now - kForgetSeconds,
                       [&](const std::optional<Counter>& strikes) { return Struck(strikes, kAddressStrikes, now); });
}

} // namespace ZarvoPlatform
