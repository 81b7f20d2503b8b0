/*
 * Compares inputs by content: two operations are equal when their blocks are, even behind
 * different pointers.
 */
#include "blocks/serializer/Pyx_SerializableBlock.h"

bool Pyx_SerializableInput::operator==(const Pyx_SerializableInput& other) const {
  if (isOperation != other.isOperation || value != other.value) return false;
  if (!operation || !other.operation) return !operation && !other.operation;
  return *operation == *other.operation;
}
