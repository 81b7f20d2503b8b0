/*
 * Writes block records as XML elements and reads them back by mutual recursion: a block holds
 * sections, a section holds child blocks and inputs, and an input may hold an operation, which is
 * a block again. The writers append to the parent they are given. The readers return nothing at
 * the first incomplete record, and the levels above pass that on, so one bad element rejects the
 * whole tree rather than giving part of a program. The message is set where the fault is found and
 * travels up in the shared error string.
 */
#include "blocks/serializer/Pyx_BlockXML.h"

#include "blocks/serializer/Pyx_BlockXMLUtils.h"

namespace {

const char* TrueOrFalse(bool value) { return value ? "true" : "false"; }

void AddText(pugi::xml_node parent, const char* name, const std::string& text) {
  pugi::xml_node element = parent.append_child(name);
  // An empty text still leaves an element behind, only without content, because the readers
  // require the element to be there. child_value() then gives the empty text back.
  if (!text.empty()) element.text().set(text.c_str());
}

// The child element `name`, or an error naming it and its parent.
pugi::xml_node Required(pugi::xml_node element, const char* name, std::string& error) {
  pugi::xml_node child = element.child(name);
  // The message is written only on failure, and a later failure overwrites it: a block lacking
  // both position and sections reports sections, which is looked up last.
  if (!child) error = std::string("'") + element.name() + "' has no '" + name + "' element";
  return child;
}

// Only the exact text "true" is true.
bool ReadBool(pugi::xml_node element) { return std::string_view(element.child_value()) == "true"; }

// The named child elements of `list`, in order; other nodes are skipped.
template <class Read>
bool ReadEach(pugi::xml_node list, const char* name, Read&& read) {
  for (pugi::xml_node child : list.children(name)) {
    // Stopping at the first failure keeps that child's message from being overwritten by a later
    // one.
    if (!read(child)) return false;
  }
  return true;
}

} // namespace

void Pyx_BlockXML::SBlockToXElement(const Pyx_SerializableBlock& block, pugi::xml_node parent) {
  pugi::xml_node element = parent.append_child("Block");
  AddText(element, "blockName", block.blockName);
  AddText(element, "position", Pyx_BlockXMLUtils::Vector3ToString(block.position));
  AddText(element, "isVariable", TrueOrFalse(block.isVariable));
  AddText(element, "varName", block.varName);
  // Written even when the block has no sections, since an absent list is an error to the reader
  // and an empty one is not.
  pugi::xml_node sections = element.append_child("sections");
  for (const auto& section : block.sections) SSectionToXElement(section, sections);
}

void Pyx_BlockXML::SSectionToXElement(const Pyx_SerializableSection& section, pugi::xml_node parent) {
  pugi::xml_node element = parent.append_child("Section");
  pugi::xml_node children = element.append_child("childBlocks");
  for (const auto& child : section.childBlocks) SBlockToXElement(child, children);
  pugi::xml_node inputs = element.append_child("inputs");
  for (const auto& input : section.inputs) SInputToXElement(input, inputs);
}

void Pyx_BlockXML::SInputToXElement(const Pyx_SerializableInput& input, pugi::xml_node parent) {
  pugi::xml_node element = parent.append_child("Input");
  AddText(element, "isOperation", TrueOrFalse(input.isOperation));
  // Written for an operation too, because XElementToSInput requires a value element in both cases.
  AddText(element, "value", input.value);
  if (input.isOperation && input.operation) {
    SBlockToXElement(*input.operation, element.append_child("operation"));
  }
}

std::optional<Pyx_SerializableBlock> Pyx_BlockXML::XElementToSBlock(pugi::xml_node element, std::string& error,
                                                                    int depth) {
  if (std::string_view(element.name()) != "Block") {
    error = std::string("expected a 'Block' element, found '") + element.name() + "'";
    return std::nullopt;
  }
  // The outermost block has depth 0, so depths 0 to 99 are read and a block with 100 others around
  // it is refused. The test comes before the sections are read, which is what stops the recursion.
  if (depth >= kMaxNestingDepth) {
    error = "blocks are nested more than " + std::to_string(kMaxNestingDepth) + " levels deep";
    return std::nullopt;
  }
  pugi::xml_node name = Required(element, "blockName", error);
  pugi::xml_node position = Required(element, "position", error);
  pugi::xml_node isVariable = Required(element, "isVariable", error);
  pugi::xml_node varName = Required(element, "varName", error);
  pugi::xml_node sections = Required(element, "sections", error);
  if (!name || !position || !isVariable || !varName || !sections) return std::nullopt;

  Pyx_SerializableBlock block;
  block.blockName = name.child_value();
  block.position = Pyx_BlockXMLUtils::StringToVector3(position.child_value());
  block.isVariable = ReadBool(isVariable);
  block.varName = varName.child_value();
  bool ok = ReadEach(sections, "Section", [&](pugi::xml_node child) {
    // The depth is passed on unchanged: sections and inputs are not levels of their own, only
    // blocks are.
    auto section = XElementToSSection(child, error, depth);
    if (section) block.sections.push_back(std::move(*section));
    return section.has_value();
  });
  if (!ok) return std::nullopt;
  return block;
}

std::optional<Pyx_SerializableSection> Pyx_BlockXML::XElementToSSection(pugi::xml_node element, std::string& error,
                                                                        int depth) {
  pugi::xml_node children = Required(element, "childBlocks", error);
  pugi::xml_node inputs = Required(element, "inputs", error);
  if (!children || !inputs) return std::nullopt;

  Pyx_SerializableSection section;
  bool ok = ReadEach(children, "Block", [&](pugi::xml_node child) {
    auto block = XElementToSBlock(child, error, depth + 1);
    if (block) section.childBlocks.push_back(std::move(*block));
    return block.has_value();
  });
  // The inputs are not read once a child block has failed, so the child's message is the one that
  // remains.
  ok = ok && ReadEach(inputs, "Input", [&](pugi::xml_node child) {
    auto input = XElementToSInput(child, error, depth);
    if (input) section.inputs.push_back(std::move(*input));
    return input.has_value();
  });
  if (!ok) return std::nullopt;
  return section;
}

std::optional<Pyx_SerializableInput> Pyx_BlockXML::XElementToSInput(pugi::xml_node element, std::string& error,
                                                                    int depth) {
  pugi::xml_node isOperation = Required(element, "isOperation", error);
  pugi::xml_node value = Required(element, "value", error);
  if (!isOperation || !value) return std::nullopt;

  Pyx_SerializableInput input;
  input.isOperation = ReadBool(isOperation);
  input.value = value.child_value();
  // A literal is complete here; an operation element beside it would be ignored.
  if (!input.isOperation) return input;
  pugi::xml_node operation = Required(element, "operation", error);
  if (!operation) return std::nullopt;
  pugi::xml_node block = Required(operation, "Block", error);
  if (!block) return std::nullopt;
  // An operation counts as one level below the block that owns the input, so operations nested in
  // operations meet the same limit as child blocks.
  auto read = XElementToSBlock(block, error, depth + 1);
  if (!read) return std::nullopt;
  // Held by pointer, because a block record contains inputs through its sections and so could not
  // be stored inside one by value.
  input.operation = std::make_shared<Pyx_SerializableBlock>(std::move(*read));
  return input;
}
