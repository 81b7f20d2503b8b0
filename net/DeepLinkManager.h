#pragma once
// Receives the pupil's sign-in key from whatever launched the game (the
// zarvo:// link, --uuid, a launcher calling DeepLinkHandle by object and
// method name). A key that arrives this way lets the lobby's start ask for
// the user info at once, without a sign-in request; the pupil is then asked
// whether to sign in as the account it names, and a no drops the key. A key is what the
// platform issues: letters, digits, "-" and "_", at most 128 of them; an
// empty or malformed one is logged and dropped, so no handed-over text
// reaches the requests the key travels in.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

class DeepLinkManager : public Corvel::Behaviour {
public:
  static constexpr std::size_t kMaxKeyLength = 128;

  // Kept with the scene as authored; not read.
  std::string fileName;
  std::string uuid;

  // True when the key was taken.
  bool DeepLinkHandle(const std::string& key);
  // A one-time code in place of a key ("zarvo://login?code=..."): kept until
  // the sign-in panel appears, then traded with the platform for a key.
  // True when the code was taken.
  bool DeepLinkCode(const std::string& code);
  // Always none: a link's parts are read where it arrives.
  static const char* GetQueryParameter(const std::string& url, const std::string& key);

  static bool IsSignInKey(std::string_view key);
};
