#pragma once
// How fast a login id, and an address, may guess passwords. Every wrong
// password adds a strike; past a few free strikes each further try waits
// twice as long as the one before, up to a quarter of an hour. Strikes
// fade with time, so a pupil who mistypes now and then never waits, and
// a class behind one school address can mistype together.
//
//   if (std::int64_t wait = limiter.Attempt(loginId, address, now)) refuse(wait);
//   passwordRight ? limiter.Right(loginId) : limiter.Wrong(address, now);
//
// A try strikes its login id before the password is checked, so guesses
// sent all at once wait like guesses sent one by one; a right password
// clears them. The address is struck only by a wrong password (a class
// signing in together is no guess) and a right one does not clear it: the
// guest's public password would wipe it between guesses. The guest's login
// id itself is never held back: its password is no secret, and every
// guest in the school signs in with it.
//
// The strikes live in the store, so every server over one database holds
// back the same guesses.
#include "server/PlatformStore.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ZarvoPlatform {

struct StrikeRule {
  double freeStrikes;   // strikes before any wait
  double fadeSeconds;   // one strike fades after this long
  std::int64_t maxWait; // seconds
};

// Three tries, then 1, 2, 4, 8 ... seconds: under ten guesses a minute.
inline constexpr StrikeRule kLoginStrikes{3, 300, 15 * 60};
// A class of thirty behind one address may mistype often.
inline constexpr StrikeRule kAddressStrikes{30, 20, 15 * 60};

class SignInLimiter {
public:
  // `openLoginId`: the login whose password is public (the guest's).
  // `books`: what the store calls this limiter's counters ("pupil").
  SignInLimiter(PlatformStore& store, std::string books, std::string openLoginId)
      : _store(store), _logins(books + "-logins"), _addresses(books + "-addresses"),
        _openLoginId(std::move(openLoginId)) {}

  // Seconds until a try of `loginId` from `address` is heard, or 0 when it
  // is heard now; a heard try counts as wrong until Right says otherwise.
  std::int64_t Attempt(std::string_view loginId, std::string_view address, std::int64_t now);
  void Right(std::string_view loginId);
  void Wrong(std::string_view address, std::int64_t now);

private:
  PlatformStore& _store;
  std::string _logins;
  std::string _addresses;
  std::string _openLoginId;
};

} // namespace ZarvoPlatform
