#pragma once
// The TLS a school's server speaks: 1.2 and 1.3 only, and in 1.2 only
// ciphers with forward secrecy and authenticated encryption (ECDHE with
// AES-GCM or ChaCha20-Poly1305). A recorded session then stays unreadable
// even if the server's key is stolen later, and no CBC cipher is offered.
typedef struct ssl_ctx_st SSL_CTX;

namespace ZarvoPlatform {

inline constexpr const char* kTls12Ciphers = "ECDHE+AESGCM:ECDHE+CHACHA20:!aNULL";

// False when OpenSSL refuses the settings (the server then does not start).
bool UseModernTls(SSL_CTX* context);

} // namespace ZarvoPlatform
