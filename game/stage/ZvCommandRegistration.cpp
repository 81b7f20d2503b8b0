#include "game/stage/ZvCommandRegistration.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/ZvBaseObject.h"
#include "game/ZvGameTypes.h"
#include "game/stage/ZvCameraController.h"

namespace Halvorn::Zarvo {

namespace {

void RegisterCamera(Corvel::TypeRegistry& r) {
  using C = ZvCameraController;
  using S = C::NSetting;
  auto camera = r.Register<C>("ZvCameraController")
                    .Base<ZvBaseObject>()
                    .Field("SmoothTarget", &C::SmoothTarget)
                    .Field("TouchRange", &C::TouchRange)
                    .Method("ResetCamera", &C::ResetCamera);
  NestedField(camera, "Setting.MinZoomLimit", &C::Setting, &S::MinZoomLimit);
  NestedField(camera, "Setting.MaxZoomLimit", &C::Setting, &S::MaxZoomLimit);
  NestedField(camera, "Setting.Distance", &C::Setting, &S::Distance);
  NestedField(camera, "Setting.ZoomSpeed", &C::Setting, &S::ZoomSpeed);
  NestedField(camera, "Setting.RotateXSpeed", &C::Setting, &S::RotateXSpeed);
  NestedField(camera, "Setting.RotateYSpeed", &C::Setting, &S::RotateYSpeed);
  NestedField(camera, "Setting.TargetYOffset", &C::Setting, &S::TargetYOffset);
  NestedField(camera, "Setting.MinXRotate", &C::Setting, &S::MinXRotate);
  NestedField(camera, "Setting.MaxXRotate", &C::Setting, &S::MaxXRotate);
}

} // namespace

void RegisterCommandTypes(Corvel::TypeRegistry& r) { RegisterCamera(r); }

} // namespace Halvorn::Zarvo
