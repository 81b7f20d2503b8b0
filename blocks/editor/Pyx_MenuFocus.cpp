/*
 * Hides the focus group while menus is null or inactive.
 */
#include "blocks/editor/Pyx_MenuFocus.h"

#include "blocks/editor/Pyx_UI_ContextMenuManager.h"

bool Pyx_MenuFocus::Shows() const { return menus && menus->IsActive() && HFocusGroup::Shows(); }
