#pragma once
// Draws the world's cameras in depth order: each clears as it says, draws
// the mesh renderers of its layers lit by the main light, then the sky
// gradient where no mesh is. Renderers are gathered once per frame and
// grouped by mesh, so each mesh kind is one instanced draw. The shadow map is
// fitted around what casts and drawn again only when a caster or the light
// moved; when a few casters moved, only the part under them.
#include <array>
#include <vector>

#include <epoxy/gl.h>

#include "engine/platform/desktop/GlProgram.h"
#include "engine/platform/desktop/PrimitiveBuffers.h"
#include "engine/render/Camera.h"

namespace Corvel::Desktop {

struct GatheredMesh {
  MeshInstance instance;
  PrimitiveMesh mesh;
  int layer;
  bool castShadows;
};

class SceneRenderer {
public:
  // Texels along each side of the shadow map: about a hundred per tile of
  // a 9 × 9 board, enough for the shadow of a dinosaur's leg.
  static constexpr int kShadowMapSize = 1024;

  SceneRenderer();
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Draws every camera into the bound framebuffer of `width` × `height`
  // pixels, within `visible` only: what lies outside it is about to be
  // painted over (by solid UI panels) and is left as it is.
  void Draw(int width, int height, const Rect& visible);
  void Draw(int width, int height) { Draw(width, height, {0, 0, static_cast<float>(width), static_cast<float>(height)}); }
  int DrawCalls() const { return _drawCalls; }
  // Times the shadow map was drawn, wholly or in part, and the texels the
  // last drawing covered: what tells a frame that reused the map.
  int ShadowMapDraws() const { return _shadowMapDraws; }
  int LastShadowTexels() const { return _lastShadowTexels; }

private:
  // A rectangle of the shadow map in texels, x1 and y1 past the end.
  struct ShadowTexels {
    int x0, y0, x1, y1;
  };

  void Gather();
  void DrawShadowMap();
  void DrawShadowCasters();
  ShadowTexels CasterTexels(const MeshInstance& instance) const;
  bool ChangedShadowTexels(ShadowTexels& changed) const;
  bool FitShadowBox();
  void DrawCamera(const Camera& camera, int width, int height, const Rect& visible);
  void Clear(const Camera& camera);
  void DrawMeshes(const Camera& camera, const Matrix4x4& viewProjection);
  void DrawBatches(const GlProgram& program, const Matrix4x4& viewProjection);
  void DrawSky(const Camera& camera);

  // Soft shadow edges where the graphics card makes them cheap.
  bool _softShadows;
  GlProgram _meshProgram;
  GlProgram _plainProgram;
  GlProgram _shadowProgram;
  GlProgram _skyProgram;
  PrimitiveBuffers _buffers;
  GLuint _skyVertexArray = 0;
  GLuint _skyBuffer = 0;
  GLsizei _skyVertexCount = 0;
  GLuint _shadowFramebuffer = 0;
  GLuint _shadowTexture = 0;

  std::vector<GatheredMesh> _gathered;
  std::array<std::vector<MeshInstance>, PrimitiveBuffers::kMeshCount> _batches;
  bool _hasShadows = false;
  Matrix4x4 _lightViewProjection;
  // What the shadow map was last drawn from.
  bool _shadowValid = false;
  Matrix4x4 _shadowLight;
  std::array<std::vector<MeshInstance>, PrimitiveBuffers::kMeshCount> _shadowBatches;
  Vector3 _toLight;
  Color _lightColor;
  Color _ambient;
  float _shadowStrength = 0;
  int _drawCalls = 0;
  int _shadowMapDraws = 0;
  int _lastShadowTexels = 0;
};

} // namespace Corvel::Desktop
