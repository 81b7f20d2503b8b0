/*
 * Builds the tree of nodes and components that serves as the template of one block kind. Build
 * makes the root, adds a node per section with its header and optional body, and ends with the
 * outer area unless the block is an operation. The sizes come from the free functions: ItemWidth
 * and ItemHeight feed HeaderSize, which feeds SectionHeight, and the root's height is the sum of
 * those. Item writes the item sizes a second time into its rectangles, so the two places must
 * agree.
 */
#include "blocks/templates/Pyx_BlockTemplateBuilder.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <fmt/format.h>

#include "engine/math/ColorContrast.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Translations.h"
#include "engine/ui/InputField.h"

namespace {

using Json = nlohmann::json;
using Corvel::TemplateNode;

// Enum values, written into the components' JSON as plain integers. kMiddleLeft serves both as a
// text's alignment and as a layout group's child alignment.
constexpr int kMiddleLeft = 3;
constexpr int kMiddleCenter = 4;
constexpr int kSliced = 1;
constexpr int kOverflow = 1;
constexpr const char* kInputColor = "#FFFFFF";
constexpr const char* kInputTextColor = "#323232";
// The yellow outline of an input that a dragged operation would fill.
constexpr const char* kSnapOutlineColor = "#FFFF00";

// Anchors and pivot all sit at the parent's top left corner. Because the two anchors coincide,
// sizeDelta is the size itself and not a difference from the parent's.
Json Rect(float width, float height) {
  return {{"anchorMin", {0, 1}}, {"anchorMax", {0, 1}}, {"pivot", {0, 1}}, {"sizeDelta", {width, height}}};
}

// Layout groups place the children; sizes are the block layout's business.
Json Group(float paddingLeft, float spacing, int alignment) {
  // The padding is stored as an integer, so a fraction would be cut off. With the control and
  // expand flags off, the children keep the sizes Rect gave them.
  return {{"paddingLeft", static_cast<int>(paddingLeft)},
          {"spacing", spacing},
          {"childAlignment", alignment},
          {"childControlWidth", false},
          {"childControlHeight", false},
          {"childForceExpandWidth", false},
          {"childForceExpandHeight", false}};
}

Json BlockImage(const Json& color) { return {{"color", color}, {"type", kSliced}, {"pixelsPerUnitMultiplier", 2}}; }

// White on a deep colour, near-black on a light one: whichever a pupil reads
// better on the block's own colour.
std::string LabelInk(const Json& blockColor) {
  // A colour that is not a string, or a string FromHex cannot read, is treated as white, so the
  // label gets the ink that suits a white block.
  const std::optional<Corvel::Color> fill =
      blockColor.is_string() ? Corvel::Color::FromHex(blockColor.get<std::string>()) : std::nullopt;
  const Corvel::Color::Rgba8 ink = Corvel::InkOn(fill.value_or(Corvel::Color::White())).ToRgba8();
  // Two hex digits per channel with leading zeros: red, green and blue of 50 give "#323232".
  return fmt::format("#{:02X}{:02X}{:02X}", ink.r, ink.g, ink.b);
}

// As shown: a block is as wide as its labels in the current language.
float TextWidth(const std::string& text) {
  const Corvel::Font& font = Corvel::FontLibrary::Instance().Get(Corvel::kDefaultFontName, Corvel::FontStyle::Normal,
                                                                 Pyx_BlockTemplateBuilder::kFontSize);
  // Measures the translated text, so a template built in one language has widths that may not suit
  // another. Rounding up keeps the box from being narrower than its text: 41.2 becomes 42.
  return std::ceil(font.MeasureWidth(Corvel::Tr(text)));
}

// The editor's drag handler of the kind, when the scene has an editor.
void AddDragHandler(TemplateNode& root, BlockTypeEnum type) {
  const char* drag = type == BlockTypeEnum::trigger     ? "Pyx_DragTrigger"
                     : type == BlockTypeEnum::operation ? "Pyx_DragOperation"
                                                        : "Pyx_DragBlock";
  // A component type that is not registered is left out, so without the editor's types the block
  // is still built, only without a drag handler.
  if (Corvel::TypeRegistry::Instance().Find(drag)) root.AddComponent(drag);
}

// Must give the width that Item writes into the item's rectangle, or the header would not fit its
// items. A width from the author wins; a dropdown starts at the minimum, however long its options
// are.
float ItemWidth(const Pyx_BlockKindItem& item) {
  using Kind = Pyx_BlockKindItem::Kind;
  if (item.width) return *item.width;
  if (item.kind == Kind::Label || item.kind == Kind::VariableLabel) return TextWidth(item.text);
  return Pyx_BlockTemplateBuilder::kInputMinWidth;
}

float ItemHeight(const Pyx_BlockKindItem& item) {
  using Kind = Pyx_BlockKindItem::Kind;
  return item.kind == Kind::Label || item.kind == Kind::VariableLabel ? Pyx_BlockTemplateBuilder::kItemHeight
                                                                      : Pyx_BlockTemplateBuilder::kInputHeight;
}

// The header size the editor's layout gives: 15 units around and between
// the items, at least 150 wide; later rows as wide as the first.
Corvel::Vector2 HeaderSize(const Pyx_BlockKind& kind, std::size_t index) {
  // Starts with the left margin and adds a gap after each item: widths of 80 and 60 give 15 + 95 +
  // 75 = 185.
  auto widthOf = [](const Pyx_BlockKindSection& section) {
    float width = 15;
    for (const auto& item : section.header) width += ItemWidth(item) + 15;
    return std::max(width, Pyx_BlockTemplateBuilder::kHeaderMinWidth);
  };
  const Pyx_BlockKindSection& section = kind.sections[index];
  float tallest = 0;
  for (const auto& item : section.header) tallest = std::max(tallest, ItemHeight(item));
  // The first section sets the width for the whole block, so wider items in a later header do not
  // widen it. front() needs at least one section.
  float width = widthOf(kind.sections.front());
  // The header grows once its tallest item passes 40 units: with a minHeight of 70, an item of 40
  // leaves it at 70 and one of 50 makes it 80.
  return {width, std::max(section.minHeight, section.minHeight - 40 + tallest)};
}

float SectionHeight(const Pyx_BlockKind& kind, std::size_t index) {
  const Pyx_BlockKindSection& section = kind.sections[index];
  return HeaderSize(kind, index).y + (section.hasBody ? Pyx_BlockTemplateBuilder::kBodyMinHeight : 0);
}

} // namespace

TemplateNode Pyx_BlockTemplateBuilder::Build(const Pyx_BlockKind& kind) {
  TemplateNode root = Root(kind);
  // The order matters, as the root's VerticalLayoutGroup stacks its children in the order they
  // were added.
  for (std::size_t i = 0; i < kind.sections.size(); ++i) root.AddChild(Section(kind, i));
  if (kind.type != BlockTypeEnum::operation) root.AddChild(OuterArea());
  return root;
}

TemplateNode Pyx_BlockTemplateBuilder::Root(const Pyx_BlockKind& kind) {
  float height = 0;
  // A plain sum is enough because the root's layout group has no padding on the left and no
  // spacing between sections.
  for (std::size_t i = 0; i < kind.sections.size(); ++i) height += SectionHeight(kind, i);
  // HeaderSize reads the first section, so a kind without sections gets the minimum width instead.
  // Parse refuses such a kind, but one filled in by hand may come here.
  float width = kind.sections.empty() ? kHeaderMinWidth : HeaderSize(kind, 0).x;
  TemplateNode root{.name = kind.name};
  root.AddComponent("RectTransform", Rect(width, height))
      .AddComponent("Pyx_Block", {{"_type", static_cast<int>(kind.type)}})
      .AddComponent("Pyx_BlockVerticalLayout", {{"blockColor", kind.color}})
      .AddComponent("VerticalLayoutGroup", Group(0, 0, 0));
  // The authored "fields" become the values of the instruction component. From Parse, the
  // instruction is empty only for blocks of type none.
  if (!kind.instruction.empty()) root.AddComponent(kind.instruction, kind.fields);
  if (kind.type == BlockTypeEnum::trigger) root.AddComponent("Pyx_BlocksStack");
  if (kind.type == BlockTypeEnum::operation) root.AddComponent("Pyx_BlockSectionHeader_Operation");
  AddDragHandler(root, kind.type);
  return root;
}

TemplateNode Pyx_BlockTemplateBuilder::Section(const Pyx_BlockKind& kind, std::size_t index) {
  const Pyx_BlockKindSection& authored = kind.sections[index];
  TemplateNode section{.name = "Section" + std::to_string(index)};
  const Corvel::Vector2 headerSize = HeaderSize(kind, index);
  section.AddComponent("RectTransform", Rect(headerSize.x, SectionHeight(kind, index)))
      .AddComponent("VerticalLayoutGroup", Group(0, 0, 0))
      .AddComponent("Pyx_BlockSection");

  TemplateNode header{.name = "Header"};
  header.AddComponent("RectTransform", Rect(headerSize.x, headerSize.y))
      .AddComponent("Image", BlockImage(kind.color))
      .AddComponent("HorizontalLayoutGroup", Group(15, 15, kMiddleLeft))
      .AddComponent("Pyx_BlockSectionHeader", {{"minHeight", authored.minHeight}});
  for (std::size_t j = 0; j < authored.header.size(); ++j) {
    // The prefix joins section and item index, so the second item of the first section gets
    // "s0i1". This keeps the ids made in Item distinct within the block.
    header.AddChild(Item(authored.header[j], fmt::format("s{}i{}", index, j), LabelInk(kind.color)));
  }
  section.AddChild(std::move(header));

  if (authored.hasBody) {
    TemplateNode body{.name = "Body"};
    // The left padding of 30 indents the nested blocks, and the spacing of -10 makes each overlap
    // the one above by 10 units, the same overlap OuterArea allows for.
    body.AddComponent("RectTransform", Rect(headerSize.x, kBodyMinHeight))
        .AddComponent("Image", BlockImage(kind.color))
        .AddComponent("VerticalLayoutGroup", Group(30, -10, 0))
        .AddComponent("Pyx_BlockSectionBody")
        .AddComponent("Pyx_SpotBlockBody");
    section.AddChild(std::move(body));
  }
  return section;
}

TemplateNode Pyx_BlockTemplateBuilder::Item(const Pyx_BlockKindItem& item, const std::string& idPrefix,
                                            const std::string& labelInk) {
  using Kind = Pyx_BlockKindItem::Kind;
  // Shared by all kinds of item; each branch adds its own colour and alignment before the Text
  // component is made.
  Json text = {{"fontSize", kFontSize}, {"horizontalOverflow", kOverflow}};
  TemplateNode node{.id = item.id};
  // Labels are finished and returned inside the switch. Inputs and dropdowns leave it and share
  // the code below, as they differ in few components.
  switch (item.kind) {
  case Kind::Label:
  case Kind::VariableLabel: {
    node.name = item.kind == Kind::Label ? "Label" : "VariableLabel";
    text["text"] = item.text;
    text["color"] = labelInk;
    text["alignment"] = kMiddleLeft;
    node.AddComponent("RectTransform", Rect(item.width.value_or(TextWidth(item.text)), kItemHeight))
        .AddComponent("Text", text)
        .AddComponent(item.kind == Kind::Label ? "Pyx_BlockSectionHeader_Label"
                                               : "Pyx_BlockSectionHeader_VariableLabel");
    return node;
  }
  case Kind::InputField:
  case Kind::Dropdown:
    break;
  }
  const bool isField = item.kind == Kind::InputField;
  // Ties the field to the child that shows its text: the field names this id in textComponent or
  // captionText, and the child made at the end carries it. Both must use the same string.
  const std::string textId = idPrefix + ".text";
  node.name = isField ? "InputField" : "Dropdown";
  node.AddComponent("RectTransform", Rect(item.width.value_or(kInputMinWidth), kInputHeight))
      .AddComponent("Image", {{"color", kInputColor}});
  if (isField) {
    nlohmann::json field = {{"text", item.text}, {"textComponent", textId}};
    // A number input refuses letters as they are typed.
    if (item.number) field["contentType"] = static_cast<int>(Corvel::InputContentType::DecimalNumber);
    node.AddComponent("InputField", field).AddComponent("Pyx_BlockSectionHeader_InputField");
  } else {
    node.AddComponent("Dropdown", {{"options", item.options}, {"value", item.value}, {"captionText", textId}})
        .AddComponent("Pyx_BlockSectionHeader_Dropdown");
  }
  node.AddComponent("Pyx_SpotBlockInput")
      .AddComponent("Outline", {{"effectColor", kSnapOutlineColor}, {"effectDistance", {3, -3}}})
      .AddComponent(isField ? "Pyx_InputFieldDynamicResize" : "Pyx_DropdownDynamicResize");

  // A fixed dark ink, not labelInk, because this text stands on the field's white image and not on
  // the block's colour.
  text["color"] = kInputTextColor;
  text["alignment"] = kMiddleCenter;
  TemplateNode shown{.name = isField ? "Text" : "Label", .id = textId};
  // The anchors span the whole field, so sizeDelta is a difference here: the text is as high as
  // the field and 10 units narrower, 90 in a field of 100.
  shown.AddComponent("RectTransform", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {-10, 0}}})
      .AddComponent("Text", text);
  node.AddChild(std::move(shown));
  return node;
}

// Sits on the block's bottom edge, 10 units up: blocks below overlap by 10.
TemplateNode Pyx_BlockTemplateBuilder::OuterArea() {
  TemplateNode outer{.name = "OuterArea"};
  // Anchored to the root's bottom left with the pivot at its own top left, so its 20 units reach
  // from 10 above the block's lower edge to 10 below. ignoreLayout keeps the root's layout group
  // from stacking it like another section.
  outer
      .AddComponent("RectTransform", {{"anchorMin", {0, 0}},
                                      {"anchorMax", {0, 0}},
                                      {"pivot", {0, 1}},
                                      {"anchoredPosition", {0, 10}},
                                      {"sizeDelta", {kHeaderMinWidth, 20}}})
      .AddComponent("LayoutElement", {{"ignoreLayout", true}})
      .AddComponent("Pyx_SpotOuterArea");
  return outer;
}
