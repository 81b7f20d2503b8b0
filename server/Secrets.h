#pragma once
// Passwords and sign-in keys. Passwords are kept only as argon2id hashes;
// sign-in keys are 128 random bits handed to the game as hex text and kept
// only as a digest, so a copied database signs nobody in. Neither is ever
// written to a log.
#include <string>
#include <string_view>
#include <vector>

namespace ZarvoPlatform {

// The argon2id cost of every stored password: 2 passes over 19 MiB at least.
// Hashing is slow on purpose; at most four run at once, so a crowd of
// pupils signing in together cannot exhaust the machine's memory.
inline constexpr unsigned long long kPasswordPasses = 2;
inline constexpr std::size_t kPasswordMemoryBytes = 19u * 1024u * 1024u;

// libsodium must be initialised once before any call below; safe to repeat.
void InitSecrets();

// The argon2id hash text (it carries its own salt and cost).
std::string HashPassword(std::string_view password);
bool VerifyPassword(const std::string& hash, std::string_view password);

// A fresh sign-in key: 16 random bytes as 32 lower-case hex digits.
std::string NewSignInKey();
// A password a teacher hands a child on a card: 8 letters and digits from
// an alphabet without look-alikes (no 0/O, 1/l/I), about 46 bits.
std::string NewPupilPassword();
// The digest under which a key is stored and looked up.
std::vector<unsigned char> SignInKeyDigest(std::string_view key);
// Compares two digests in time independent of where they differ.
bool SameDigest(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b);

} // namespace ZarvoPlatform
