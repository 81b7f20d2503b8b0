#pragma once
// A block and everything nested in it as plain records: what a saved
// program file holds, and what Duplicate copies through. Records know
// nothing of scene objects; Pyx_BlocksSerializer turns blocks into records
// and back, Pyx_BlockXML records into XML and back.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

struct Pyx_SerializableBlock;

struct Pyx_SerializableInput {
  bool isOperation = false;
  // The literal's text when the input is not filled by an operation.
  std::string value;
  // The operation block filling the input, when isOperation.
  std::shared_ptr<Pyx_SerializableBlock> operation;

  bool operator==(const Pyx_SerializableInput& other) const;
};

struct Pyx_SerializableSection {
  // The blocks in the section's body, in order (empty without a body).
  std::vector<Pyx_SerializableBlock> childBlocks;
  // One per entry of the header's InputsArray, left to right.
  std::vector<Pyx_SerializableInput> inputs;

  bool operator==(const Pyx_SerializableSection& other) const = default;
};

struct Pyx_SerializableBlock {
  // The block object's name, which is the name of its template.
  std::string blockName;
  Corvel::Vector3 position;
  std::vector<Pyx_SerializableSection> sections;
  // A variable-read block, whose label names the variable.
  bool isVariable = false;
  std::string varName;

  bool operator==(const Pyx_SerializableBlock& other) const = default;
};
