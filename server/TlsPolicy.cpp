#include "server/TlsPolicy.h"

#include <openssl/ssl.h>

namespace ZarvoPlatform {

bool UseModernTls(SSL_CTX* context) {
  if (!context) return false;
  // No session tickets: their key would undo forward secrecy for as long
  // as the server runs.
  SSL_CTX_set_options(context, SSL_OP_NO_TICKET | SSL_OP_CIPHER_SERVER_PREFERENCE);
  return SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION) == 1 &&
         SSL_CTX_set_cipher_list(context, kTls12Ciphers) == 1;
}

} // namespace ZarvoPlatform
