/*
 * Passes a press on the catcher to the context-menu manager, if there is one.
 */
#include "blocks/editor/Pyx_UI_PanelCancel.h"

#include "blocks/editor/Pyx_UI_ContextMenuManager.h"

void Pyx_UI_PanelCancel::OnPointerDown(Corvel::PointerEventData&) {
  if (Pyx_UI_ContextMenuManager* menus = Pyx_UI_ContextMenuManager::instance.Get()) menus->CloseContextMenu();
}
