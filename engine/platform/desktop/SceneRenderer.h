#pragma once
// Draws the world's cameras in depth order: each clears as it says (sky
// gradient, colour, depth only or nothing), then draws the mesh renderers of
// its layers lit by the main light. Renderers are gathered once per frame
// and grouped by mesh, so each mesh kind is one instanced draw; the shadow
// map is drawn once per frame from the light, fitted around everything that
// casts or receives.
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
  // Texels along each side of the shadow map: a 9 × 9 board keeps crisp
  // shadows of a dinosaur's legs at this size.
  static constexpr int kShadowMapSize = 1024;

  SceneRenderer();
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Draws every camera into the bound framebuffer of `width` × `height` pixels.
  void Draw(int width, int height);
  int DrawCalls() const { return _drawCalls; }

private:
  void Gather();
  void DrawShadowMap();
  void DrawCamera(const Camera& camera, int width, int height);
  void Clear(const Camera& camera);
  void DrawMeshes(const Camera& camera, const Matrix4x4& viewProjection);
  void DrawSky(const Camera& camera);

  GlProgram _meshProgram;
  GlProgram _shadowProgram;
  GlProgram _skyProgram;
  PrimitiveBuffers _buffers;
  GLuint _emptyVertexArray = 0;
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
};

} // namespace Corvel::Desktop
