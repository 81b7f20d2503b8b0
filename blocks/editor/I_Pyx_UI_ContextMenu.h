#pragma once
// A context menu of the editor: opened for a target object (a block, the
// programming environment), closed by its buttons or the catcher panel.
#include <string>
#include <vector>

namespace Corvel {
class SceneObject;
}

class I_Pyx_UI_ContextMenu {
public:
  virtual ~I_Pyx_UI_ContextMenu() = default;

  virtual std::string Title() const = 0;
  virtual void Open(Corvel::SceneObject* target, const std::vector<std::string>& options) = 0;
  virtual void Close() = 0;
  // Whether it is shown.
  virtual bool IsOpen() const = 0;
};
