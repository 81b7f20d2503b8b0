/*
 * Keeps a dropdown's options, chosen index and caption in step, and opens and closes its list.
 * SetValue and a chosen item pass through Set, which clamps the index, stores it, redraws the
 * caption and then may notify. A left click leads to Show, which makes the blocker, the list and
 * the items in that order; a toggled item comes back through OnSelectItem. The list counts as open
 * while _list holds an object, so Hide resets the references as well as destroying the objects.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Corvel {

// ----- options and value

void Dropdown::SetOptions(std::vector<DropdownOption> options) {
  _options = std::move(options);
  Set(_value, false);
  // Set returns early when the old index still fits, though the text at that index may be new, so
  // the caption is redrawn here too. An old value of 4 with three new options becomes 2.
  RefreshShownValue();
}

std::vector<std::string> Dropdown::OptionTexts() const {
  std::vector<std::string> texts;
  for (const DropdownOption& option : _options) texts.push_back(option.text);
  return texts;
}

void Dropdown::SetOptionTexts(const std::vector<std::string>& texts) {
  std::vector<DropdownOption> options;
  for (const std::string& text : texts) options.push_back({text, {}});
  SetOptions(std::move(options));
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) _options.push_back({text, {}});
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  _options.clear();
  _value = kNone;
  RefreshShownValue();
}

void Dropdown::SetValue(int value) { Set(value, true); }
void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

void Dropdown::Set(int value, bool notify) {
  int last = static_cast<int>(_options.size()) - 1;
  // With no options last is -1 and both bounds are kNone. With three options 7 becomes 2 and -5
  // becomes -1.
  value = std::clamp(value, kNone, std::max(last, kNone));
  if (value == _value) return;
  _value = value;
  RefreshShownValue();
  // Comes last, so a listener that reads the value finds the new one.
  if (notify) onValueChanged.Invoke(_value);
}

std::string Dropdown::SelectedText() const {
  bool chosen = _value >= 0 && _value < static_cast<int>(_options.size());
  return chosen ? _options[static_cast<std::size_t>(_value)].text : std::string();
}

void Dropdown::RefreshShownValue() {
  bool chosen = _value >= 0 && _value < static_cast<int>(_options.size());
  if (Text* caption = _captionText.Get()) caption->SetText(SelectedText());
  if (Image* image = _captionImage.Get()) {
    image->SetSprite(chosen ? _options[static_cast<std::size_t>(_value)].image : std::string());
    image->SetEnabled(chosen && !image->Sprite().empty());
  }
}

// ----- the opened list

void Dropdown::Show() {
  if (!IsActiveAndEnabled() || !IsInteractable() || IsExpanded()) return;
  Canvas* canvas = GetComponentInParent<Canvas>();
  RectTransform* rect = GetRectTransform();
  if (!canvas || !rect) {
    Log::Warning("Dropdown '{0}': the list needs a canvas above the dropdown.", Name());
    return;
  }
  Canvas& root = *canvas->RootCanvas();
  // Made under the root canvas, so it covers the whole of it even when the dropdown sits in a
  // nested canvas.
  SceneObject* blocker = DropdownList::CreateBlocker(root, kListSortingOrder - 1);
  Ref<Dropdown> self(this);
  blocker->GetComponent<Button>()->onClick.AddListener(Delegate<>([self] {
    if (self) self->Hide();
  }));
  _blocker.Reset(blocker);
  RectTransform* templateRect = _template.Get();
  DropdownListParts parts =
      templateRect ? DropdownList::FromTemplate(*templateRect, _itemText.Get(), _itemImage.Get(), kListSortingOrder)
                   : DropdownList::BuildDefault(*rect, _captionText.Get(), _options.size(), kListSortingOrder);
  _list.Reset(parts.list);
  // Parts without an item produce no rows, but the list still counts as open until Hide.
  FillItems(parts);
}

void Dropdown::FillItems(const DropdownListParts& parts) {
  _items.clear();
  std::vector<SceneObject*> items = DropdownList::MakeItems(parts, _options.size());
  Ref<Dropdown> self(this);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const DropdownOption& option = _options[i];
    items[i]->SetName("Item " + std::to_string(i) + ": " + option.text);
    if (SceneObject* label = DropdownList::Follow(*items[i], parts.textPath)) {
      if (auto* text = label->GetComponent<Text>()) text->SetText(option.text);
    }
    if (SceneObject* picture = DropdownList::Follow(*items[i], parts.imagePath)) {
      if (auto* image = picture->GetComponent<Image>()) image->SetSprite(option.image);
    }
    auto* toggle = items[i]->GetComponent<Toggle>();
    if (!toggle) continue;
    // Set silently and before the listener is added, so opening the list does not count as a
    // choice.
    toggle->SetIsOnWithoutNotify(static_cast<int>(i) == _value);
    int index = static_cast<int>(i);
    // The toggle's new state is ignored, because a click that switches the chosen item off must
    // close the list too. With value 2, a click on item 2 gives Set nothing to change and goes on
    // to Hide.
    toggle->onValueChanged.AddListener(Delegate<bool>([self, index](bool) {
      if (self) self->OnSelectItem(index);
    }));
    _items.emplace_back(toggle);
  }
}

std::vector<Toggle*> Dropdown::Items() const {
  std::vector<Toggle*> items;
  for (const Ref<Toggle>& ref : _items) {
    if (ref) items.push_back(ref.Get());
  }
  return items;
}

void Dropdown::OnSelectItem(int index) {
  // Listeners of onValueChanged run here, while the list is still open.
  SetValue(index);
  Hide();
}

void Dropdown::Hide() {
  bool wasOpen = IsExpanded();
  if (SceneObject* list = _list.Get()) list->GetWorld().Destroy(list);
  if (SceneObject* blocker = _blocker.Get()) blocker->GetWorld().Destroy(blocker);
  _list.Reset();
  _blocker.Reset();
  _items.clear();
  if (wasOpen && IsActiveAndEnabled()) Select();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button == MouseButton::Left) Show();
}

void Dropdown::Start() { RefreshShownValue(); }

void Dropdown::OnDisable() {
  // The blocker lives under the root canvas, not under the dropdown, so it has to be destroyed
  // explicitly when the dropdown is disabled.
  Hide();
  Selectable::OnDisable();
}

} // namespace Corvel
