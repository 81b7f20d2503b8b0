#pragma once
// The editor's context menus: the components of its direct children, in
// child order (0 the block menu, 1 the programming environment's menu). At
// most one is open; while it is, a full-screen catcher panel lies under it
// (a press there closes the menu) and the editor starts no drags. A menu
// that closed itself some other way is noticed at the next frame, so the
// catcher never stays up over the canvas. Escape closes the open menu.
#include <cstdint>
#include <string>
#include <vector>

#include "blocks/editor/I_Pyx_UI_ContextMenu.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Pyx_UI_ContextMenuManager : public Corvel::Behaviour {
public:
  static constexpr int kBlockMenu = 0;
  static constexpr int kEnvironmentMenu = 1;

  static inline Corvel::Ref<Pyx_UI_ContextMenuManager> instance;

  // Ignored while a menu is open, and for an index that names no menu.
  void OpenContextMenu(int menuIndex, Corvel::SceneObject* target, const std::vector<std::string>& options = {});
  void CloseContextMenu();

  bool IsActive() const { return isActive; }
  // Whether a menu is open or closed during this frame: the press that
  // closed it (on the catcher) is spent.
  bool WasActiveThisFrame() const;
  I_Pyx_UI_ContextMenu* CurrentContextMenu() const { return _currentContextMenu.Get(); }
  const std::vector<Corvel::Ref<I_Pyx_UI_ContextMenu>>& ContextMenus() const { return _contextMenuArray; }

  // The full-screen catcher (scene-set).
  Corvel::Ref<Corvel::SceneObject> panelCancel;

protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

private:
  void CollectMenus();
  void Forget();

  std::vector<Corvel::Ref<I_Pyx_UI_ContextMenu>> _contextMenuArray;
  Corvel::Ref<I_Pyx_UI_ContextMenu> _currentContextMenu;
  bool isActive = false;
  std::uint64_t _closedFrame = 0;
  bool _everClosed = false;
};
