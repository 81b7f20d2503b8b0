#pragma once
// Records to XML elements and back, element by element:
//   <Block>
//     <blockName>Repeat</blockName>
//     <position>(12.50, -3.00, 0.00)</position>
//     <isVariable>false</isVariable>
//     <varName />
//     <sections>
//       <Section>
//         <childBlocks> <Block>…</Block> … </childBlocks>
//         <inputs>
//           <Input>
//             <isOperation>false</isOperation>
//             <value>3</value>
//             (<operation><Block>…</Block></operation> when isOperation)
//           </Input>
//         </inputs>
//       </Section>
//     </sections>
//   </Block>
// Element names are case-sensitive and children are written in this order.
// Reading takes elements by name, so their order does not matter; a missing
// one fails the block with a message naming it.
#include <optional>
#include <string>

#include <pugixml.hpp>

#include "blocks/serializer/Pyx_SerializableBlock.h"

class Pyx_BlockXML {
public:
  // Blocks nested deeper than this are refused when read: no pupil builds
  // such a program, and a damaged or hostile file must not take the reader
  // (and then the editor's layout) down a thousand levels of recursion.
  static constexpr int kMaxNestingDepth = 100;

  // Each appends its element to `parent`.
  static void SBlockToXElement(const Pyx_SerializableBlock& block, pugi::xml_node parent);
  static void SSectionToXElement(const Pyx_SerializableSection& section, pugi::xml_node parent);
  static void SInputToXElement(const Pyx_SerializableInput& input, pugi::xml_node parent);

  // Nothing, with `error` saying what is wrong and where, for an element
  // that is not a complete record. `depth` counts the Blocks around it.
  static std::optional<Pyx_SerializableBlock> XElementToSBlock(pugi::xml_node element, std::string& error,
                                                               int depth = 0);
  static std::optional<Pyx_SerializableSection> XElementToSSection(pugi::xml_node element, std::string& error,
                                                                   int depth = 0);
  static std::optional<Pyx_SerializableInput> XElementToSInput(pugi::xml_node element, std::string& error,
                                                               int depth = 0);
};
