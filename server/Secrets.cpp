/*
 * Wraps libsodium for two kinds of credential: slow salted hashes for passwords and one fast,
 * unkeyed digest for random sign-in keys. The functions that need the library start it themselves,
 * so callers have no set-up order to keep. Hashing and verifying share one gate of four slots.
 */
#include "server/Secrets.h"

#include <sodium.h>

#include <semaphore>
#include <stdexcept>

namespace ZarvoPlatform {

namespace {

// Each hash takes kPasswordMemoryBytes; fifty pupils signing in together
// would otherwise ask for a gigabyte at once.
std::counting_semaphore<4> passwordGate(4);

// Holds one slot of the gate for its lifetime, so the slot comes back even when hashing throws. A
// copy would release the same slot twice.
class GateHold {
public:
  GateHold() { passwordGate.acquire(); }
  ~GateHold() { passwordGate.release(); }
  GateHold(const GateHold&) = delete;
  GateHold& operator=(const GateHold&) = delete;
};

constexpr std::size_t kKeyBytes = 16;

} // namespace

void InitSecrets() {
  // sodium_init returns 1 when it has already run, so only a negative value is a failure.
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

std::string HashPassword(std::string_view password) {
  InitSecrets();
  char hash[crypto_pwhash_STRBYTES];
  GateHold hold;
  if (crypto_pwhash_str(hash, password.data(), password.size(), kPasswordPasses, kPasswordMemoryBytes) != 0)
    throw std::runtime_error("out of memory while hashing a password");
  return hash;
}

bool VerifyPassword(const std::string& hash, std::string_view password) {
  InitSecrets();
  GateHold hold;
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string NewSignInKey() {
  InitSecrets();
  unsigned char bytes[kKeyBytes];
  randombytes_buf(bytes, sizeof bytes);
  // Two digits per byte plus the terminating zero: 33 characters for 16 bytes.
  char hex[kKeyBytes * 2 + 1];
  sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
  sodium_memzero(bytes, sizeof bytes);
  return hex;
}

std::string NewPupilPassword() {
  InitSecrets();
  static constexpr std::string_view kAlphabet = "abcdefghijkmnpqrstuvwxyz23456789";
  std::string password;
  // Every index below the alphabet's size is equally likely, whatever that size is.
  for (int i = 0; i < 8; ++i) password += kAlphabet[randombytes_uniform(static_cast<std::uint32_t>(kAlphabet.size()))];
  return password;
}

std::vector<unsigned char> SignInKeyDigest(std::string_view key) {
  InitSecrets();
  std::vector<unsigned char> digest(crypto_generichash_BYTES);
  crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(key.data()), key.size(),
                     nullptr, 0);
  return digest;
}

bool SameDigest(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
  // The sizes are compared first because sodium_memcmp reads a.size() bytes from both.
  return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace ZarvoPlatform
