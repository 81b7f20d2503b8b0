#pragma once
// A canvas: the root of a tree of UI objects that draws and takes ray casts
// as one unit. Canvases are screen-space: a root canvas covers the screen,
// its rectangle being the screen size in canvas units and its scale the
// factor from canvas units to pixels (set by a CanvasScaler on the same
// object, or by SetScaleFactor), so every UI object's world position is in
// screen pixels. Within a canvas objects draw in hierarchy order; across
// canvases the lower sorting order draws first, then the earlier in the
// hierarchy. A nested canvas that overrides sorting is a unit of its own
// (an opened dropdown list sits on top that way); one that does not simply
// belongs to its parent's unit.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/UiBehaviour.h"

namespace Corvel {

class World;

class Canvas : public UiBehaviour {
public:
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  bool OverrideSorting() const { return _overrideSorting; }
  void SetOverrideSorting(bool value);
  // Screen pixels per canvas unit, when no scaler sets it.
  float ScaleFactor() const { return _scaleFactor; }
  void SetScaleFactor(float factor);
  // Picture pixels per canvas unit at a pixels-per-unit multiplier of 1.
  float ReferencePixelsPerUnit() const { return _referencePixelsPerUnit; }
  void SetReferencePixelsPerUnit(float value) { _referencePixelsPerUnit = value; }

  bool IsRootCanvas() const;
  Canvas* RootCanvas();
  // A root canvas, or a nested one that overrides sorting.
  bool IsSortingUnit() const;
  int EffectiveSortingOrder() const;
  // The scale in effect: the scaler's, or the canvas's own.
  float CurrentScale() const;

  // Makes a root canvas cover the screen again if the screen or its scale
  // changed; nested canvases are placed by their parents.
  void RefreshScreenRect();

  // The enabled units of `world`, bottom first. Root canvases are refreshed
  // on the way, so a query right after a screen resize sees the new size.
  static std::vector<Canvas*> SortedUnits(World& world);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  // Layouts marked dirty during the frame are rebuilt here (LayoutRebuilder).
  void LateUpdate() override;

private:
  int _sortingOrder = 0;
  bool _overrideSorting = false;
  float _scaleFactor = 1.0f;
  float _referencePixelsPerUnit = 100.0f;
};

} // namespace Corvel
