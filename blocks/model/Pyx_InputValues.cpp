/*
 * Turns a literal text into a value record, parsing it before the string is moved into the record.
 */
#include "blocks/model/Pyx_InputValues.h"

#include "engine/text/NumberText.h"

Pyx_InputValues Pyx_InputValues::FromText(std::string text) {
  Corvel::ParsedNumber parsed = Corvel::ParseNumber(text);
  return Pyx_InputValues{std::move(text), parsed.value, parsed.isText};
}
