#pragma once
// Builds the opened list of a dropdown: from a copy of its template, or, when
// it has none, a plain scrolling list made in code (a white panel right below
// the dropdown, one row per option as tall as the dropdown, at most
// Dropdown::kMaxVisibleItems rows before it scrolls). The list stays under
// the dropdown, as its template was, and becomes a canvas of its own sorted
// above everything, so masks around the dropdown do not cut it off. Both end with one inactive item prototype inside
// a content rectangle, which the dropdown copies once per option. Also makes
// the screen-wide blocker that closes the list when the pupil clicks past it.
#include <cstddef>
#include <vector>

namespace Corvel {

class Canvas;
class Image;
class RectTransform;
class SceneObject;
class Text;

struct DropdownListParts {
  SceneObject* list = nullptr;
  RectTransform* content = nullptr;
  SceneObject* item = nullptr;  // the prototype, inactive; null when the template has none
  // Child indices from the item down to its text and image (empty: none).
  std::vector<int> textPath;
  std::vector<int> imagePath;
  float itemHeight = 0.0f;
};

class DropdownList {
public:
  static DropdownListParts FromTemplate(RectTransform& templateRect, const Text* itemText, const Image* itemImage,
                                        int sortingOrder);
  static DropdownListParts BuildDefault(RectTransform& dropdown, const Text* caption, std::size_t optionCount,
                                        int sortingOrder);
  static SceneObject* CreateBlocker(Canvas& root, int sortingOrder);
  // Stacks `count` copies of the prototype down the content and sizes it,
  // shrinking the list when the rows need less room than it offers.
  static std::vector<SceneObject*> MakeItems(const DropdownListParts& parts, std::size_t count);
  // The object at `path` below `root`, or null.
  static SceneObject* Follow(SceneObject& root, const std::vector<int>& path);

private:
  static void MakeTopCanvas(SceneObject& object, int sortingOrder);
  static std::vector<int> PathBetween(const SceneObject& ancestor, const SceneObject* descendant);
};

} // namespace Corvel
