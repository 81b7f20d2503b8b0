/*
 * Logs a stored exception by rethrowing it, because an exception_ptr gives no direct access to its
 * message; it must not be null.
 */
#include "engine/async/Task.h"

#include "engine/log/Log.h"

namespace Corvel {

void LogTaskFailure(const std::string& context, const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Log::Error("{0}: {1}", context, e.what());
  } catch (...) {
    Log::Error("{0}: unknown failure", context);
  }
}

} // namespace Corvel
