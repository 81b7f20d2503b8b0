#pragma once
// The request methods and the result texts of the framework's web message
// layer. A message-layer answer is a JSON array [result, payload]; result ""
// is success.
#include <cstdint>

namespace Halvorn::Network {

enum class eWebRequestMethod : std::int32_t {
  Get = 0, Head = 1, Post = 2, Put = 3, Delete = 4, Patch = 5, Merge = 6, Options = 7, Max = 8
};

struct HApiReturnStatus {
  static constexpr const char* OK = "";
  static constexpr const char* NotSupported = "NotSupported";
  static constexpr const char* Error = "Error";
  static constexpr const char* Wrong = "Wrong";
  static constexpr const char* Invalid_ID = "Invalid_ID";
  static constexpr const char* Invalid_Password = "Invalid_Password";
  static constexpr const char* Invalid_2ndPassword = "Invalid_2ndPassword";
  static constexpr const char* Exists = "Exists";
  static constexpr const char* NotExists = "NotExists";
};

// What a message call answers when the method does not fit it.
inline constexpr const char* kWrongUse = "WrongUse";

} // namespace Halvorn::Network
