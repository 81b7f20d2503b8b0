#pragma once
// Small helpers the framework shares: process-wide unique ids (objects'
// Guids and the window buttons' locks draw from one counter) and resetting a
// transform. Main thread only: the counters take no lock.
#include <cstdint>

namespace Corvel {
class Transform;
}

namespace Halvorn {

class HUtil {
public:
  // The next id: the first is 1, each call one more.
  static std::int64_t CreateUniqueId();
  // The counter; the next id is value + 1.
  static void SetUniqueIndex(std::int64_t value);
  static std::int32_t CreateUniqueId32();
  static void SetUniqueIndex32(std::int32_t value);

  // Local position zero, local rotation identity, and local scale one when
  // `scale` is set.
  static void ResetTransform(Corvel::Transform* transform, bool scale = true);

private:
  static inline std::int64_t s_uniqueIndex = 0;
  static inline std::int32_t s_uniqueIndex32 = 0;
};

} // namespace Halvorn
