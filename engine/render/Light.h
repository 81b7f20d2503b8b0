#pragma once
// A directional light, like the sun: it shines along its object's forward
// from infinitely far away, so only its rotation matters. It also carries the
// scene's ambient colour, the light that reaches faces turned away from it,
// and how dark the shadows it casts are. The renderer uses the first active
// light in hierarchy order; with none, a soft light from above.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Corvel {

enum class LightType : std::int32_t { Directional = 0 };

class Light : public Behaviour {
public:
  // The light that draws the scene, or null when there is none.
  static Light* Main();

  LightType Type() const { return LightType::Directional; }
  // The direction the light travels in: its object's forward.
  Vector3 Direction() const;

  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Intensity() const { return _intensity; }
  void SetIntensity(float intensity) { _intensity = intensity; }
  Color AmbientColor() const { return _ambientColor; }
  void SetAmbientColor(Color color) { _ambientColor = color; }
  // 0 casts no shadow, 1 leaves shadowed faces with the ambient light only.
  float ShadowStrength() const { return _shadowStrength; }
  void SetShadowStrength(float strength);

private:
  Color _color = Color::White();
  float _intensity = 1.0f;
  Color _ambientColor = Color::FromRgba8(110, 118, 135);
  float _shadowStrength = 0.6f;
};

} // namespace Corvel
