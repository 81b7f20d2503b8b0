#pragma once
// A context menu panel: a title label on child 0 and buttons below it. It
// opens at the pointer for a target and hides when closed. Its buttons
// close it through the context-menu manager, so the manager's catcher
// panel goes down with it. Used as it is for a menu of plain buttons;
// the block menu adds what acts on the block.
#include <string>
#include <vector>

#include "blocks/editor/I_Pyx_UI_ContextMenu.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Corvel {
class Text;
}
class Pyx_UI_ContextMenuManager;

class Pyx_UI_ContextMenu : public Corvel::Behaviour, public I_Pyx_UI_ContextMenu {
public:
  std::string Title() const override;
  void SetTitle(const std::string& title);
  void Open(Corvel::SceneObject* target, const std::vector<std::string>& options) override;
  void Close() override;
  bool IsOpen() const override;
  Corvel::SceneObject* Target() const { return _target.Get(); }

  // The Cancel button.
  void OnClick_Cancel() { CloseThroughManager(); }

protected:
  void SetUp();
  void CloseThroughManager();

  Corvel::Ref<Pyx_UI_ContextMenuManager> _contextMenuManager;
  Corvel::Ref<Corvel::Text> _title;
  Corvel::Ref<Corvel::SceneObject> _target;
};
