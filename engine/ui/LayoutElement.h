#pragma once
// Sizes that a layout group should use for this object instead of (or beside)
// what its graphic asks: minimum, preferred and flexible, per axis, each
// negative when not set. With ignoreLayout the group leaves the object out.
// Its priority (1) beats the graphics' (0).
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UiBehaviour.h"

namespace Corvel {

class LayoutElement : public UiBehaviour, public ILayoutElement {
public:
  bool IgnoreLayout() const { return _ignoreLayout; }
  void SetIgnoreLayout(bool value);
  float MinWidth() const { return _minWidth; }
  void SetMinWidth(float value) { Set(_minWidth, value); }
  float MinHeight() const { return _minHeight; }
  void SetMinHeight(float value) { Set(_minHeight, value); }
  float PreferredWidth() const { return _preferredWidth; }
  void SetPreferredWidth(float value) { Set(_preferredWidth, value); }
  float PreferredHeight() const { return _preferredHeight; }
  void SetPreferredHeight(float value) { Set(_preferredHeight, value); }
  float FlexibleWidth() const { return _flexibleWidth; }
  void SetFlexibleWidth(float value) { Set(_flexibleWidth, value); }
  float FlexibleHeight() const { return _flexibleHeight; }
  void SetFlexibleHeight(float value) { Set(_flexibleHeight, value); }
  void SetLayoutPriority(int priority) { _priority = priority; }

  float MinSize(RectAxis axis) const override;
  float PreferredSize(RectAxis axis) const override;
  float FlexibleSize(RectAxis axis) const override;
  int LayoutPriority() const override { return _priority; }

  void OnEnable() override;
  void OnDisable() override;

private:
  void Set(float& field, float value);
  void SetDirty();

  bool _ignoreLayout = false;
  float _minWidth = -1.0f;
  float _minHeight = -1.0f;
  float _preferredWidth = -1.0f;
  float _preferredHeight = -1.0f;
  float _flexibleWidth = -1.0f;
  float _flexibleHeight = -1.0f;
  int _priority = 1;
};

} // namespace Corvel
