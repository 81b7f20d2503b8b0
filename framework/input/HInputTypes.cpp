/*
 * Tells the engine's type registry about this folder's behaviours, giving each a name and, where
 * it has authored settings, the members that hold them. Each registered string stands apart from
 * the C++ identifier, so renaming a member does not rename its entry.
 */
#include "framework/input/HInputTypes.h"

#include "engine/reflection/TypeBuilder.h"
#include "framework/input/HHeadUpDisplay.h"
#include "framework/input/HHeadUpDisplayCanvas.h"
#include "framework/input/HHeadUpDisplayManager.h"
#include "framework/input/HInputSystem.h"
#include "framework/input/HListItem_base.h"
#include "framework/input/HRotateUI.h"
#include "framework/object/HObject.h"

namespace Halvorn {

void RegisterInputTypes() {
  Corvel::TypeRegistry& r = Corvel::TypeRegistry::Instance();
  r.Register<HInputSystem>("HInputSystem");
  // The field pointers name private members, which compiles because the class declares this
  // function a friend.
  r.Register<HHeadUpDisplay>("HHeadUpDisplay")
      .Base<HObject>()
      .Field("_billboardType", &HHeadUpDisplay::_billboardType)
      .Field("_offsetYPos", &HHeadUpDisplay::_offsetYPos);
  // The list of displays is not registered: AddHud fills it at run time.
  r.Register<HHeadUpDisplayCanvas>("HHeadUpDisplayCanvas")
      .Field("_hudType", &HHeadUpDisplayCanvas::_hudType)
      .Field("_fadeDistance", &HHeadUpDisplayCanvas::_fadeDistance)
      .Field("_canvas", &HHeadUpDisplayCanvas::_canvas)
      .Field("_camera", &HHeadUpDisplayCanvas::_camera);
  r.Register<HHeadUpDisplayManager>("HHeadUpDisplayManager")
      .Field("_defaultCanvas", &HHeadUpDisplayManager::_defaultCanvas)
      .Field("_damageFontCanvas", &HHeadUpDisplayManager::_damageFontCanvas)
      .Field("_templatePrefix", &HHeadUpDisplayManager::_templatePrefix)
      .Field("_damageFontTemplate", &HHeadUpDisplayManager::_damageFontTemplate);
  r.Register<HListItem_base>("HListItem_base").Base<HObject>();
  // Speed is public, so HRotateUI needs no friend declaration.
  r.Register<HRotateUI>("HRotateUI").Field("Speed", &HRotateUI::Speed);
}

} // namespace Halvorn
