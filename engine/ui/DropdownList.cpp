/*
 * Builds the objects of an opened dropdown list and hands them over as DropdownListParts.
 * FromTemplate and BuildDefault both end with a list, a content rectangle and an inactive item;
 * MakeItems then copies that item and fits the heights to the number of rows. Text and image are
 * passed on as paths of child indices, since each copy of the item has its own objects at the same
 * places. Nothing is kept here between calls, so the caller owns the result and must destroy the
 * list and the blocker.
 */
#include "engine/ui/DropdownList.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Corvel {

namespace {

RectTransform* RectOf(SceneObject* object) {
  return object ? AsRectTransform(object->GetTransform()) : nullptr;
}

void Stretch(RectTransform& rect) { rect.SetPlacement({0.0f, 0.0f}, {1.0f, 1.0f}, Vector2::Zero(), Vector2::Zero()); }

// A row across the top of its parent, `height` tall.
void TopRow(RectTransform& rect, float height) {
  // With the pivot on the top edge, the top stays in place when MakeItems later makes the content
  // taller.
  rect.SetPivot({0.5f, 1.0f});
  rect.SetPlacement({0.0f, 1.0f}, {1.0f, 1.0f}, Vector2::Zero(), {0.0f, height});
}

} // namespace

void DropdownList::MakeTopCanvas(SceneObject& object, int sortingOrder) {
  // A template may already carry a Canvas or a GraphicRaycaster; those are reused rather than
  // added twice.
  Canvas* canvas = object.GetComponent<Canvas>();
  if (!canvas) canvas = object.AddComponent<Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(sortingOrder);
  if (!object.GetComponent<GraphicRaycaster>()) object.AddComponent<GraphicRaycaster>();
}

std::vector<int> DropdownList::PathBetween(const SceneObject& ancestor, const SceneObject* descendant) {
  std::vector<int> path;
  if (!descendant || !descendant->IsDescendantOf(&ancestor)) return path;
  // Collects indices from the bottom up, hence the reverse below. For a text that is child 1 of
  // the item's child 0, the walk gives 1, 0 and the result is {0, 1}. If both objects are the
  // same, the path is empty, which Follow reads as none.
  for (const SceneObject* o = descendant; o != &ancestor; o = o->Parent()) path.push_back(o->GetSiblingIndex());
  std::reverse(path.begin(), path.end());
  return path;
}

SceneObject* DropdownList::Follow(SceneObject& root, const std::vector<int>& path) {
  SceneObject* o = &root;
  for (int index : path) {
    // Once a step yields null, the remaining steps keep it null.
    o = o ? o->GetChild(index) : nullptr;
  }
  return path.empty() ? nullptr : o;
}

DropdownListParts DropdownList::FromTemplate(RectTransform& templateRect, const Text* itemText,
                                             const Image* itemImage, int sortingOrder) {
  DropdownListParts parts;
  SceneObject& original = *templateRect.Owner();
  // The copy gets the same parent as the template, so its placement is measured against the same
  // rectangle.
  SceneObject* copy = Instantiate(original, original.Parent());
  copy->SetName("Dropdown List");
  MakeTopCanvas(*copy, sortingOrder);
  copy->SetActive(true);
  parts.list = copy;
  // The search must include inactive objects, as the template itself is normally inactive. It runs
  // on the template, not the copy, because itemText and itemImage point into the template; the
  // paths carry the places over.
  auto* originalToggle = original.GetComponentInChildren<Toggle>(IncludeInactive::Yes);
  if (!originalToggle) {
    Log::Error("Dropdown list '{0}': the template has no item with a Toggle.", original.Name());
    return parts;
  }
  SceneObject& originalItem = *originalToggle->Owner();
  parts.item = Follow(*copy, PathBetween(original, &originalItem));
  parts.textPath = PathBetween(originalItem, itemText ? itemText->Owner() : nullptr);
  parts.imagePath = PathBetween(originalItem, itemImage ? itemImage->Owner() : nullptr);
  // Null here when the Toggle sits on the template's root, since the path to it is then empty.
  if (!parts.item) return parts;
  // The prototype must not show up as a row of its own; MakeItems switches its copies on.
  parts.item->SetActive(false);
  parts.content = RectOf(parts.item->Parent());
  if (RectTransform* itemRect = RectOf(parts.item)) parts.itemHeight = itemRect->Size().y;
  return parts;
}

DropdownListParts DropdownList::BuildDefault(RectTransform& dropdown, const Text* caption, std::size_t optionCount,
                                             int sortingOrder) {
  float rowHeight = dropdown.Size().y;
  // No options still give one row, 3 give 3 and 20 give 8. With a dropdown 30 tall the list is
  // then 30, 90 or 240 tall.
  auto rows = static_cast<float>(std::clamp<std::size_t>(optionCount, 1, Dropdown::kMaxVisibleItems));
  RectTransform* list = RectTransform::Create("Dropdown List", dropdown.Owner());
  list->SetPivot({0.5f, 1.0f});
  list->SetPlacement({0.0f, 0.0f}, {1.0f, 0.0f}, Vector2::Zero(), {0.0f, rows * rowHeight});
  list->Owner()->AddComponent<Image>();
  MakeTopCanvas(*list->Owner(), sortingOrder);

  RectTransform* viewport = RectTransform::Create("Viewport", list->Owner());
  Stretch(*viewport);
  viewport->Owner()->AddComponent<RectMask>();
  RectTransform* content = RectTransform::Create("Content", viewport->Owner());
  // The content starts exactly one row tall, so MakeItems finds no extra height to keep.
  TopRow(*content, rowHeight);
  auto* scroll = list->Owner()->AddComponent<ScrollView>();
  scroll->SetContent(content);
  scroll->SetViewport(viewport);
  scroll->SetHorizontal(false);
  scroll->SetMovementType(ScrollMovementType::Clamped);

  RectTransform* item = RectTransform::Create("Item", content->Owner());
  item->Owner()->SetActive(false);
  TopRow(*item, rowHeight);
  auto* background = item->Owner()->AddComponent<Image>();
  auto* toggle = item->Owner()->AddComponent<Toggle>();
  toggle->SetTargetGraphic(background);
  RectTransform* label = RectTransform::Create("Item Label", item->Owner());
  label->SetPlacement({0.0f, 0.0f}, {1.0f, 1.0f}, Vector2::Zero(), {-20.0f, 0.0f});
  auto* text = label->Owner()->AddComponent<Text>();
  text->SetAlignment(TextAnchor::MiddleLeft);
  if (caption) {
    text->SetFontName(caption->FontName());
    text->SetFontStyle(caption->GetFontStyle());
    text->SetFontSize(caption->FontSize());
    text->SetColor(caption->GetColor());
  }

  DropdownListParts parts;
  parts.list = list->Owner();
  parts.content = content;
  parts.item = item->Owner();
  // The label is the item's first child. imagePath stays empty, so this list shows no option
  // pictures.
  parts.textPath = {0};
  parts.itemHeight = rowHeight;
  return parts;
}

std::vector<SceneObject*> DropdownList::MakeItems(const DropdownListParts& parts, std::size_t count) {
  std::vector<SceneObject*> items;
  RectTransform* prototype = RectOf(parts.item);
  if (!prototype || !parts.content) return items;
  // A LayoutGroup on the content places the rows itself, so their positions are left alone below.
  bool laidOut = parts.content->Owner()->GetComponent<LayoutGroup>() != nullptr;
  Vector2 start = prototype->AnchoredPosition();
  float height = parts.itemHeight;
  // Height the content has beyond one row, such as padding in the template, which is kept whatever
  // the count. Content of 40 with an item of 30 leaves 10, so five options make it 10 + 5 * 30 =
  // 160.
  float extra = parts.content->Size().y - height;
  for (std::size_t i = 0; i < count; ++i) {
    SceneObject* copy = Instantiate(*parts.item, parts.content->Owner());
    copy->SetActive(true);
    if (RectTransform* rect = RectOf(copy); rect && !laidOut) {
      // Rows go downward by lowering y: from a start of -5 with height 30, row 2 lands at -65.
      rect->SetAnchoredPosition({start.x, start.y - static_cast<float>(i) * height});
    }
    items.push_back(copy);
  }
  parts.content->SetSizeWithCurrentAnchors(RectAxis::Vertical, extra + static_cast<float>(count) * height);
  RectTransform* viewport = RectOf(parts.content->Owner()->Parent());
  RectTransform* list = RectOf(parts.list);
  if (viewport && list) {
    // Measured after the content has its final height. A viewport of 200 around content of 160 has
    // 40 to spare, so a list of 220 shrinks to 180. A negative result means the rows overflow, and
    // the list keeps its height.
    float spare = viewport->Size().y - parts.content->Size().y;
    if (spare > 0.0f) list->SetSizeWithCurrentAnchors(RectAxis::Vertical, list->Size().y - spare);
  }
  return items;
}

SceneObject* DropdownList::CreateBlocker(Canvas& root, int sortingOrder) {
  RectTransform* rect = RectTransform::Create("Blocker", root.Owner());
  Stretch(*rect);
  auto* image = rect->Owner()->AddComponent<Image>();
  // The image is invisible but still gives the pointer something to hit, which the button needs to
  // get its click.
  image->SetColor(Color::Clear());
  MakeTopCanvas(*rect->Owner(), sortingOrder);
  auto* button = rect->Owner()->AddComponent<Button>();
  button->SetTransition(SelectableTransition::None);
  return rect->Owner();
}

} // namespace Corvel
