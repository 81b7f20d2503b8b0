#pragma once
// Turns a block with everything nested in it into records and XML text, and
// rebuilds blocks from them. Duplicate copies through the records; program
// files (Pyx_ProgramFile) and the undo history through the XML.
//
//   Pyx_SerializableBlock record = Pyx_BlocksSerializer::BlockToSerializable(block);
//   std::string xml = Pyx_BlocksSerializer::SerializableToXML(record);
//   auto read = Pyx_BlocksSerializer::XMLToSerializable(xml, &error);
//   Corvel::SceneObject* copy = Pyx_BlocksSerializer::SerializableToBlock(*read, env);
//
// A rebuilt block is complete when the call returns: its nested blocks,
// operations and typed values are in place at once, so a save or an undo
// step taken straight after a load sees the whole program. The one thing
// that waits is a dropdown whose options its block only lists before its
// first frame (variable names, keys): that choice is made again on the
// next frame, once the options are there.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "blocks/serializer/Pyx_NotANumber.h"
#include "blocks/serializer/Pyx_SerializableBlock.h"

namespace Corvel {
class SceneObject;
}
class I_Pyx_Block;
class I_Pyx_ProgrammingEnv;

class Pyx_BlocksSerializer {
public:
  static Pyx_SerializableBlock BlockToSerializable(I_Pyx_Block* block);
  // Indented with tabs, without an XML declaration.
  static std::string SerializableToXML(const Pyx_SerializableBlock& block);
  // Nothing, with `error` left empty, for a text shorter than 2 characters;
  // nothing with `error` set when the text is not one complete Block element.
  static std::optional<Pyx_SerializableBlock> XMLToSerializable(std::string_view blockString,
                                                                std::string* error = nullptr);
  // The block rebuilt as a top-level block of `programmingEnv`; null when
  // its template is not found (a nested block without a template is left
  // out, and its parent and siblings are still rebuilt). A saved value
  // that is no number, in an input that takes only numbers, is listed in
  // `notNumbers` when given and the input keeps what it would take of it;
  // a number written in a form such an input would not take as typed
  // ("1e39", "Infinity") is put there in plain digits, as far as a float
  // reaches.
  static Corvel::SceneObject* SerializableToBlock(const Pyx_SerializableBlock& block,
                                                  I_Pyx_ProgrammingEnv* programmingEnv,
                                                  std::vector<Pyx_NotANumber>* notNumbers = nullptr);

  // One block to and from "code.txt" in the saves folder, through the first
  // programming environment of the scene; kept for the block engine's own
  // tools, nothing in the game calls them.
  // Whether a block of that name can be placed: a plain name with a template
  // in the block store.
  static bool HasBlockTemplate(const std::string& blockName);

  static bool SaveBlock(I_Pyx_Block* block);
  static Corvel::SceneObject* Load();

private:
  static Corvel::SceneObject* Rebuild(const Pyx_SerializableBlock& block, I_Pyx_ProgrammingEnv* programmingEnv);
};
