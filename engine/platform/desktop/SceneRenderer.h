#pragma once
// Draws the world's cameras in depth order: each clears as it says, draws
// the mesh renderers of its layers lit by the main light, then the sky
// gradient where no mesh is. Renderers are gathered once per frame and
// grouped by mesh, so each mesh kind is one instanced draw. The shadow map is
// fitted around what casts and drawn again only when a caster or the light
// moved; when a few casters moved, only the part under them.
#include <array>
#include <optional>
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

  bool SameKind(const GatheredMesh& other) const {
    return mesh == other.mesh && layer == other.layer && castShadows == other.castShadows;
  }
  bool operator==(const GatheredMesh& other) const { return SameKind(other) && instance == other.instance; }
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
  // Gathers what the next Draw will draw and tells whether that picture
  // differs from the one this renderer drew last: other meshes or places,
  // another light, a camera that moved or changed, another screen size.
  bool Changed(int width, int height);
  // After Changed: the screen rectangle in pixels that holds every change
  // since the last Draw, when only some meshes changed (moved, turned,
  // recoloured) and their places old and new, shadows included, fill less
  // than half the screen; none when the whole picture must be drawn.
  std::optional<Rect> ChangedArea(int width, int height);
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
  std::vector<float> HeadSignature(int width, int height) const;
  void AddToArea(const MeshInstance& instance, bool castsShadow, float ground, Rect& area, bool& any) const;
  void DrawShadowMap();
  void DrawShadowCasters();
  ShadowTexels CasterTexels(const MeshInstance& instance) const;
  bool ChangedShadowTexels(ShadowTexels& changed) const;
  bool FitShadowBox();
  void DrawCamera(const Camera& camera, int width, int height, const Rect& visible);
  void Clear(const Camera& camera);
  void DrawMeshes(const Camera& camera, const Matrix4x4& viewProjection, const std::optional<Rect>& part);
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

  std::vector<Camera*> _cameras;  // gathered with the meshes, once a frame
  std::vector<GatheredMesh> _gathered;
  bool _gatheredAhead = false;  // Changed gathered for the coming Draw
  // What the last Draw drew: the screen, cameras and light as one row of
  // numbers, and the meshes.
  std::vector<float> _headSignature;
  std::vector<float> _drawnHead;
  std::vector<GatheredMesh> _drawnMeshes;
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
