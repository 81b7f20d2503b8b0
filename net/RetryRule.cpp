/*
 * Finds the wait by repeated doubling; the seventh failure reaches 32 seconds and is cut to 30.
 */
#include "net/RetryRule.h"

#include <algorithm>

namespace NetRetry {

float DelaySeconds(int failedAttempts) {
  float delay = kFirstDelaySeconds;
  for (int i = 1; i < failedAttempts && delay < kMaxDelaySeconds; ++i) delay *= 2;
  return std::min(delay, kMaxDelaySeconds);
}

} // namespace NetRetry
