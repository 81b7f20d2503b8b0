#pragma once
// A choice among text options. Its value is the index of the chosen option,
// or -1 for none (an empty dropdown, or a value that is no longer an option);
// the caption shows the chosen option's text, or nothing for -1. A click
// opens the list: a copy of the template (an inactive child laid out as the
// list, with one item that carries a Toggle and the item text) or, without a
// template, a plain list built in code; each option gets an item, the chosen
// one switched on. Clicking an item chooses it and closes the list; clicking
// anywhere else closes it too (a screen-wide blocker sits just under the
// list). The list is a canvas of its own, sorted above the game's canvases.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/DropdownList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Selectable.h"

namespace Corvel {

class Canvas;
class Image;
class RectTransform;
class SceneObject;
class Text;
class Toggle;

struct DropdownOption {
  std::string text;
  std::string image;  // a picture's resource path, or empty
};

class Dropdown : public Selectable, public IPointerClickHandler {
public:
  static constexpr int kNone = -1;
  static constexpr int kListSortingOrder = 30000;
  // Rows the list built in code shows before it scrolls.
  static constexpr int kMaxVisibleItems = 8;

  Event<int> onValueChanged;

  const std::vector<DropdownOption>& Options() const { return _options; }
  void SetOptions(std::vector<DropdownOption> options);
  std::vector<std::string> OptionTexts() const;
  void SetOptionTexts(const std::vector<std::string>& texts);
  void AddOptions(const std::vector<std::string>& texts);
  // Empties the list of options; the value becomes -1, without notice.
  void ClearOptions();

  int Value() const { return _value; }
  // Clamped to -1 .. last option; listeners hear a change.
  void SetValue(int value);
  void SetValueWithoutNotify(int value);
  // The chosen option's text, empty for -1.
  std::string SelectedText() const;
  void RefreshShownValue();

  Text* CaptionText() const { return _captionText.Get(); }
  void SetCaptionText(Text* text) { _captionText.Reset(text); }
  Image* CaptionImage() const { return _captionImage.Get(); }
  void SetCaptionImage(Image* image) { _captionImage.Reset(image); }
  RectTransform* Template() const { return _template.Get(); }
  void SetTemplate(RectTransform* rect) { _template.Reset(rect); }
  Text* ItemText() const { return _itemText.Get(); }
  void SetItemText(Text* text) { _itemText.Reset(text); }
  Image* ItemImage() const { return _itemImage.Get(); }
  void SetItemImage(Image* image) { _itemImage.Reset(image); }

  void Show();
  void Hide();
  bool IsExpanded() const { return static_cast<bool>(_list); }
  SceneObject* List() const { return _list.Get(); }
  // The items of the opened list, in option order.
  std::vector<Toggle*> Items() const;

  void OnPointerClick(PointerEventData& eventData) override;
  void Start() override;
  void OnDisable() override;

private:
  void FillItems(const DropdownListParts& parts);
  void OnSelectItem(int index);
  void Set(int value, bool notify);

  std::vector<DropdownOption> _options;
  int _value = kNone;
  Ref<Text> _captionText;
  Ref<Image> _captionImage;
  Ref<RectTransform> _template;
  Ref<Text> _itemText;
  Ref<Image> _itemImage;
  Ref<SceneObject> _list;
  Ref<SceneObject> _blocker;
  std::vector<Ref<Toggle>> _items;
};

} // namespace Corvel
