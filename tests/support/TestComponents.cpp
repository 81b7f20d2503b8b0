/*
 * Implements the Spinner's hooks and methods and describes the test components to the process-wide
 * type registry. Each registration ties a name string to a member pointer, so renaming a member in
 * C++ leaves the registered name as it was.
 */
#include "support/TestComponents.h"

#include <cmath>

#include "engine/reflection/TypeBuilder.h"

namespace ZarvoTest {

void Spinner::Awake() { speedSeenInAwake = speed; }

void Spinner::OnEnable() { targetSeenInOnEnable = static_cast<bool>(target); }

float Spinner::Boost(float factor, int times) {
  // With speed 2, factor 3 and times 2 the new speed is 18; times 0 leaves it unchanged. Calls
  // build on each other, because the result is stored.
  speed *= std::pow(factor, static_cast<float>(times));
  return speed;
}

std::string Spinner::Describe() const { return label + " x" + std::to_string(count); }

void RegisterTestTypes() {
  auto& registry = Corvel::TypeRegistry::Instance();
  registry.Register<Spinner>("Spinner")
      .Field("speed", &Spinner::speed)
      .Field("count", &Spinner::count)
      .Field("label", &Spinner::label)
      .Field("offset", &Spinner::offset)
      .Field("axis", &Spinner::axis)
      .Field("turn", &Spinner::turn)
      .Field("tint", &Spinner::tint)
      .Field("mode", &Spinner::mode)
      .Field("clockwise", &Spinner::clockwise)
      .Field("precise", &Spinner::precise)
      .Field("small", &Spinner::small)
      .Field("steps", &Spinner::steps)
      .Field("target", &Spinner::target)
      .Field("partner", &Spinner::partner)
      .Field("wheel", &Spinner::wheel)
      .Field("waypoints", &Spinner::waypoints)
      .Method("Jump", &Spinner::Jump)
      .Method("Boost", &Spinner::Boost)
      .Method("Describe", &Spinner::Describe);
  // Only turbo is listed here; the Spinner's members come through Base.
  registry.Register<FastSpinner>("FastSpinner").Base<Spinner>().Field("turbo", &FastSpinner::turbo);
  registry.Register<Wheel>("Wheel").Field("hits", &Wheel::hits);
  registry.Register<Plate>("Plate").Base<Corvel::Transform>().Field("width", &Plate::width);
  registry.Register<AbstractPart>("AbstractPart").Field("size", &AbstractPart::size);
}

} // namespace ZarvoTest
