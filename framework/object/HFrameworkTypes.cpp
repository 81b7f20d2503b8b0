#include "framework/object/HFrameworkTypes.h"

#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "framework/object/HObject.h"
#include "framework/scene/HScene.h"
#include "framework/scene/HSceneManager.h"
#include "framework/schedule/HEventTimer.h"
#include "framework/schedule/HScheduler.h"
#include "framework/sound/HSoundManager.h"
#include "framework/window/HFrameworkUiTypes.h"

namespace Halvorn {

void RegisterFrameworkTypes() {
  Corvel::TypeRegistry& registry = Corvel::TypeRegistry::Instance();
  registry.Register<HObject>("HObject");
  registry.Register<HScene>("HScene");
  // The start scene is authored in the layout, as a reference to a scene
  // object of the same template.
  registry.Register<HSceneManager>("HSceneManager")
      .Property(
          "_startScene", [](const HSceneManager& m) { return Corvel::Ref<HScene>(m.StartScene()); },
          [](HSceneManager& m, Corvel::Ref<HScene> scene) { m.SetStartScene(scene.Get()); });
  registry.Register<HScheduler>("HScheduler");
  registry.Register<HSoundManager>("HSoundManager");
  // The quoted names are what the registry knows the fields by. Renaming a C++ member leaves them
  // as they are; changing a string changes the name that authored data has to use.
  registry.Register<HEventTimer>("HEventTimer")
      .Field("Duration", &HEventTimer::Duration)
      .Field("EventName", &HEventTimer::EventName);
  RegisterFrameworkUiTypes();
}

} // namespace Halvorn
