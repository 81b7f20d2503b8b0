#pragma once
// The UI behaviours of one object that are active and enabled, found once and
// kept by the object's rectangle until one of them is enabled or disabled
// (UiBehaviour tells it). Walks over a canvas read these instead of searching
// the component list of every object on every query.
#include <vector>

namespace Corvel {

class Canvas;
class CanvasGroup;
class Graphic;
class ILayoutElement;
class LayoutElement;
class LayoutGroup;
class RectMask;
class UiBehaviour;

struct UiParts {
  Graphic* graphic = nullptr;
  CanvasGroup* group = nullptr;
  RectMask* mask = nullptr;
  Canvas* canvas = nullptr;
  LayoutGroup* layout = nullptr;
  LayoutElement* element = nullptr;
  std::vector<ILayoutElement*> layoutElements;
  std::vector<UiBehaviour*> behaviours;
};

} // namespace Corvel
