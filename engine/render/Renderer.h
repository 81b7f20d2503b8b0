#pragma once
// What every drawn thing in the world shares: its material and whether it
// casts and receives shadows. Disabled or inactive renderers are not drawn.
#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

namespace Corvel {

class Renderer : public Behaviour {
public:
  const Material& GetMaterial() const { return _material; }
  void SetMaterial(const Material& material) { _material = material; }
  // The material's colour: what game code recolours.
  Color GetColor() const { return _material.color; }
  void SetColor(Color color) { _material.color = color; }

  bool CastShadows() const { return _castShadows; }
  void SetCastShadows(bool cast) { _castShadows = cast; }
  bool ReceiveShadows() const { return _receiveShadows; }
  void SetReceiveShadows(bool receive) { _receiveShadows = receive; }

  // Active, enabled and not waiting for teardown.
  bool IsVisible() const { return IsActiveAndEnabled() && !IsDestroyRequested(); }

private:
  Material _material;
  bool _castShadows = true;
  bool _receiveShadows = true;
};

} // namespace Corvel
