#pragma once
// A small dinosaur made of primitives, as a model with named parts, so the
// demo shows models next to plain meshes. It hops when asked (the demo's
// button asks), lifting its head by the part's name as animation does.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/render/Model.h"

namespace ZarvoDemo {

class DemoDinosaur : public Corvel::Behaviour {
public:
  static constexpr float kHopSeconds = 0.45f;
  static constexpr float kHopHeight = 0.45f;

  static std::shared_ptr<const Corvel::Model> MakeModel();

  void Hop();
  bool IsHopping() const { return _hopTime >= 0; }

  void Start() override;
  void Update() override;

private:
  Corvel::Vector3 _ground;
  float _hopTime = -1;
};

} // namespace ZarvoDemo
