/*
 * Checks text handed over at launch and stores what passes in NetworkManager's static fields, a
 * key in uuid and a code in handedOverCode, for sign-in to pick up later; rejected text leaves
 * those fields as they were.
 */
#include "net/DeepLinkManager.h"

#include <algorithm>
#include <cctype>

#include "framework/schedule/HLogger.h"
#include "net/NetworkManager.h"

bool DeepLinkManager::IsSignInKey(std::string_view key) {
  if (key.empty() || key.size() > kMaxKeyLength) return false;
  return std::all_of(key.begin(), key.end(), [](char c) {
    // The cast is needed because isalnum is undefined for negative values, which bytes above 127
    // become where char is signed.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
  });
}

// The key itself never reaches the log.
bool DeepLinkManager::DeepLinkHandle(const std::string& key) {
  if (!IsSignInKey(key)) {
    Halvorn::HLogger::WriteWarning("DeepLinkManager.DeepLinkHandle: the handed-over key is {0}; it is ignored.",
                                   key.empty() ? "empty" : "not a sign-in key");
    return false;
  }
  NetworkManager::uuid = key;
  // Makes OnUserInfoAnswer ask the pupil before it sets isLogin.
  NetworkManager::isHandedOverKey = true;
  return true;
}

bool DeepLinkManager::DeepLinkCode(const std::string& code) {
  if (!IsSignInKey(code)) {
    Halvorn::HLogger::WriteWarning("DeepLinkManager.DeepLinkCode: the handed-over code is {0}; it is ignored.",
                                   code.empty() ? "empty" : "not a link code");
    return false;
  }
  NetworkManager::handedOverCode = code;
  return true;
}

const char* DeepLinkManager::GetQueryParameter(const std::string& /*url*/, const std::string& /*key*/) {
  return nullptr;
}
