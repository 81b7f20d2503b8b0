/*
 * Registers the window types first, then the input types, in one call.
 */
#include "framework/window/HFrameworkUiTypes.h"

#include "framework/input/HInputTypes.h"
#include "framework/window/HWindowTypes.h"

namespace Halvorn {

void RegisterFrameworkUiTypes() {
  RegisterWindowTypes();
  RegisterInputTypes();
}

} // namespace Halvorn
