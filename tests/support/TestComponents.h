#pragma once
// A tiny family of registered components for reflection and template tests:
// a Spinner with a field of every codec kind, a FastSpinner that inherits its
// fields and methods, a Wheel that implements an interface references can
// name, a Plate transform and an abstract part. RegisterTestTypes() is safe
// to call in every test.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace ZarvoTest {

enum class SpinMode : std::int32_t { Idle = 0, Forward = 1, Backward = 2 };

class ISpinTarget {
public:
  virtual ~ISpinTarget() = default;
  virtual int Hits() const = 0;
};

class Wheel : public Corvel::Behaviour, public ISpinTarget {
public:
  int Hits() const override { return hits; }
  int hits = 0;
};

class Spinner : public Corvel::Behaviour {
public:
  void Awake() override;
  void OnEnable() override;

  void Jump() { ++jumps; }
  // speed * factor^times, kept as the new speed.
  float Boost(float factor, int times);
  std::string Describe() const;

  float speed = 1.0f;
  int count = 0;
  std::string label;
  Corvel::Vector2 offset = Corvel::Vector2::Zero();
  Corvel::Vector3 axis = Corvel::Vector3::Up();
  Corvel::Quaternion turn = Corvel::Quaternion::Identity();
  Corvel::Color tint = Corvel::Color::White();
  SpinMode mode = SpinMode::Idle;
  bool clockwise = false;
  double precise = 0.0;
  std::uint8_t small = 0;
  std::vector<int> steps;
  Corvel::Ref<Corvel::SceneObject> target;
  Corvel::Ref<Spinner> partner;
  Corvel::Ref<ISpinTarget> wheel;
  std::vector<Corvel::Ref<Corvel::SceneObject>> waypoints;

  // Not fields: what the hooks saw, so tests can tell that a template filled
  // the fields before Awake and resolved references before OnEnable.
  float speedSeenInAwake = -1.0f;
  bool targetSeenInOnEnable = false;
  int jumps = 0;
};

class FastSpinner : public Spinner {
public:
  float turbo = 2.0f;
};

// A transform of its own kind, the way UI rectangles are: listed in a
// template, it replaces the object's plain transform.
class Plate : public Corvel::Transform {
public:
  float width = 1.0f;
};

// Lends its fields to derived types but cannot be made itself.
class AbstractPart : public Corvel::Behaviour {
public:
  virtual void Fit() = 0;
  int size = 0;
};

void RegisterTestTypes();

} // namespace ZarvoTest
