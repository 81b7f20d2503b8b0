/*
 * Builds the shared record on first use and returns it by reference, so changes reach later
 * readers.
 */
#include "blocks/execution/Pyx_RunSettings.h"

Pyx_RunSettings& Pyx_RunSettings::Current() {
  static Pyx_RunSettings settings;
  return settings;
}
