#pragma once
// Builds the scene-object tree of a block kind, the structure every part of
// the block engine relies on:
//   block root     Pyx_Block, Pyx_BlockVerticalLayout, the instruction,
//                  a stack on triggers, the header-input face on operations,
//                  the kind's drag handler once the editor registers one
//     Section<i>   Pyx_BlockSection, one per header row
//       Header     Pyx_BlockSectionHeader; its children are the items
//       Body       Pyx_BlockSectionBody with its body spot (optional)
//     OuterArea    Pyx_SpotOuterArea, always the last child (not on
//                  operations: nothing follows a value)
// Rectangles start at the sizes the editor's layout gives the block before
// anything is nested in it (headers around their items, empty bodies);
// labels are as wide as their text in the block font.
#include "blocks/templates/Pyx_BlockKind.h"
#include "engine/resources/TemplateNode.h"

class Pyx_BlockTemplateBuilder {
public:
  static constexpr int kFontSize = 26;
  static constexpr float kHeaderMinWidth = 150;
  static constexpr float kItemHeight = 40;
  static constexpr float kInputHeight = 50;
  static constexpr float kInputMinWidth = 70;
  static constexpr float kBodyMinHeight = 50;

  static Corvel::TemplateNode Build(const Pyx_BlockKind& kind);

private:
  static Corvel::TemplateNode Root(const Pyx_BlockKind& kind);
  static Corvel::TemplateNode Section(const Pyx_BlockKind& kind, std::size_t index);
  static Corvel::TemplateNode Item(const Pyx_BlockKindItem& item, const std::string& idPrefix,
                                   const std::string& labelInk);
  static Corvel::TemplateNode OuterArea();
};
