#pragma once
// The canvas's menus in the keyboard's Tab order: while one is open, its
// buttons are the only stops (a popup), until it closes.
#include "engine/core/Ref.h"
#include "framework/focus/HFocusGroup.h"

class Pyx_UI_ContextMenuManager;

class Pyx_MenuFocus : public Halvorn::HFocusGroup {
public:
  Pyx_MenuFocus() { modal = true; }

  bool Shows() const override;

  Corvel::Ref<Pyx_UI_ContextMenuManager> menus;
};
