#pragma once
// The loading window: a progress bar and its percentage. Each opening starts
// it at 0; SetProgress moves it (nothing in the framework reports progress,
// a scene change included).
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/window/HSlider.h"
#include "framework/window/HWindow_base.h"

namespace Halvorn {

class HWindow_Loading : public HWindow_base {
public:
  // The loading window created last; null before one is, and once it is gone.
  static HWindow_Loading* Instance() { return _instance.Get(); }

  HSlider* LoadingSlider() const { return _loadingSlider.Get(); }
  Corvel::Text* LoadingPercent() const { return _loadingPercent.Get(); }

  void Awake() override;
  // The bar at 0 and the label "0 %".
  void OnEnable() override;
  // `progress` from 0 to 1; the label rounds it to a whole percent: 0.456 reads "46 %".
  void SetProgress(float progress);

private:
  friend void RegisterWindowTypes();

  static inline Corvel::Ref<HWindow_Loading> _instance;

  Corvel::Ref<HSlider> _loadingSlider;
  Corvel::Ref<Corvel::Text> _loadingPercent;
};

} // namespace Halvorn
