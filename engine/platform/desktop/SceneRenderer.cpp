#include "engine/platform/desktop/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/desktop/GlInfo.h"
#include "engine/platform/desktop/SceneShaders.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkyMaterial.h"

namespace Corvel::Desktop {

namespace {

// Half the diagonal of the unit cube: the farthest any primitive reaches
// from its centre before scaling.
constexpr float kPrimitiveRadius = 0.8661f;
// Without a light the scene is still readable: light from above and in front.
constexpr Vector3 kDefaultToLight{0.3f, 0.85f, -0.45f};
constexpr Color kDefaultAmbient{0.45f, 0.47f, 0.52f, 1.0f};

Matrix4x4 WorldMatrix(const Transform& t) {
  Matrix4x4 local = Matrix4x4::TRS(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
  const Transform* parent = t.Parent();
  return parent ? WorldMatrix(*parent) * local : local;
}

void SetColor(GLint location, Color c) { glUniform4f(location, c.r, c.g, c.b, c.a); }

float ColumnLength(const float* m, int column) {
  const float* c = m + column * 4;
  return std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
}

// Where a mesh's bounding sphere shows in a camera's pixels; none when part
// of it lies behind the eye, where the projection folds over.
std::optional<Rect> ScreenBounds(const MeshInstance& instance, const Matrix4x4& viewProjection, const Rect& pixels) {
  const float* m = instance.model;
  float r = kPrimitiveRadius * std::max({ColumnLength(m, 0), ColumnLength(m, 1), ColumnLength(m, 2)});
  Vector2 min{1e30f, 1e30f}, max{-1e30f, -1e30f};
  for (int corner = 0; corner < 8; ++corner) {
    Vector4 clip = viewProjection * Vector4{m[12] + ((corner & 1) ? r : -r), m[13] + ((corner & 2) ? r : -r),
                                            m[14] + ((corner & 4) ? r : -r), 1};
    if (clip.w <= 1e-4f) return std::nullopt;
    Vector2 at{pixels.x + (clip.x / clip.w * 0.5f + 0.5f) * pixels.width,
               pixels.y + (clip.y / clip.w * 0.5f + 0.5f) * pixels.height};
    min = {std::min(min.x, at.x), std::min(min.y, at.y)};
    max = {std::max(max.x, at.x), std::max(max.y, at.y)};
  }
  return Rect::FromMinMax(min, max);
}

// The first camera usually clears the whole screen itself; only when it
// does not is the screen cleared first.
bool CoversScreen(const Camera& camera) {
  bool clears = camera.ClearFlags() == CameraClearFlags::Skybox || camera.ClearFlags() == CameraClearFlags::SolidColor;
  return clears && camera.ViewportRect() == Rect{0, 0, 1, 1};
}

// Cells of the sky's grid across and up the screen.
constexpr int kSkyColumns = 32, kSkyRows = 18;

std::string MeshFragmentSource(bool softShadows) {
  return std::string(SceneShaders::kVersion) + (softShadows ? "#define SOFT_SHADOWS\n" : "") +
         SceneShaders::kMeshFragment;
}

std::vector<float> SkyGrid() {
  std::vector<float> corners;
  auto at = [](int i, int n) { return -1.0f + 2.0f * static_cast<float>(i) / static_cast<float>(n); };
  for (int row = 0; row < kSkyRows; ++row) {
    for (int column = 0; column < kSkyColumns; ++column) {
      float x0 = at(column, kSkyColumns), x1 = at(column + 1, kSkyColumns);
      float y0 = at(row, kSkyRows), y1 = at(row + 1, kSkyRows);
      corners.insert(corners.end(), {x0, y0, x0, y1, x1, y1, x0, y0, x1, y1, x1, y0});
    }
  }
  return corners;
}

} // namespace

SceneRenderer::SceneRenderer()
    : _softShadows(!IsSoftwareRasterizer()),
      _meshProgram("mesh", SceneShaders::kMeshVertex, MeshFragmentSource(_softShadows)),
      _plainProgram("plain mesh", SceneShaders::kMeshVertex, SceneShaders::kMeshPlainFragment),
      _shadowProgram("shadow", SceneShaders::kShadowVertex, SceneShaders::kShadowFragment),
      _skyProgram("sky", SceneShaders::kSkyVertex, SceneShaders::kSkyFragment) {
  std::vector<float> grid = SkyGrid();
  _skyVertexCount = static_cast<GLsizei>(grid.size() / 2);
  glGenVertexArrays(1, &_skyVertexArray);
  glBindVertexArray(_skyVertexArray);
  glGenBuffers(1, &_skyBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, _skyBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(grid.size() * sizeof(float)), grid.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  glBindVertexArray(0);

  // Unfiltered where the filtering would cost the rasterizer (see the shader).
  GLint filter = _softShadows ? GL_LINEAR : GL_NEAREST;
  glGenTextures(1, &_shadowTexture);
  glBindTexture(GL_TEXTURE_2D, _shadowTexture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
  const float outsideIsLit[4] = {1, 1, 1, 1};
  glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, outsideIsLit);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &_shadowFramebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowTexture, 0);
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glBindTexture(GL_TEXTURE_2D, 0);
}

SceneRenderer::~SceneRenderer() {
  glDeleteFramebuffers(1, &_shadowFramebuffer);
  glDeleteTextures(1, &_shadowTexture);
  glDeleteBuffers(1, &_skyBuffer);
  glDeleteVertexArrays(1, &_skyVertexArray);
}

void SceneRenderer::Draw(int width, int height, const Rect& visible) {
  _drawCalls = 0;
  if (!_gatheredAhead) Gather();
  const std::vector<Camera*>& cameras = _cameras;
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  if (cameras.empty() || !CoversScreen(*cameras.front())) {
    // Only where the picture is drawn: the rest of the screen is kept.
    auto x0 = static_cast<GLint>(std::floor(visible.x)), y0 = static_cast<GLint>(std::floor(visible.y));
    glScissor(x0, y0, static_cast<GLsizei>(std::ceil(visible.XMax())) - x0,
              static_cast<GLsizei>(std::ceil(visible.YMax())) - y0);
    glEnable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  }
  if (!_gatheredAhead) _headSignature = HeadSignature(width, height);
  _gatheredAhead = false;
  _drawnHead = _headSignature;
  _drawnMeshes = _gathered;
  if (cameras.empty()) return;
  DrawShadowMap();
  for (const Camera* camera : cameras) DrawCamera(*camera, width, height, visible);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, width, height);
}

bool SceneRenderer::Changed(int width, int height) {
  Gather();
  _gatheredAhead = true;
  _headSignature = HeadSignature(width, height);
  return _headSignature.size() != _drawnHead.size() ||
         std::memcmp(_headSignature.data(), _drawnHead.data(), _headSignature.size() * sizeof(float)) != 0 ||
         _gathered != _drawnMeshes;
}

// The screen, the cameras and the light as one row of numbers compared bit
// for bit: with the same row and the same meshes a frame would draw the
// same pixels, so it need not be drawn at all.
std::vector<float> SceneRenderer::HeadSignature(int width, int height) const {
  std::vector<float> row{static_cast<float>(width), static_cast<float>(height)};
  auto add = [&row](std::initializer_list<float> values) { row.insert(row.end(), values); };
  auto addColor = [&add](Color c) { add({c.r, c.g, c.b, c.a}); };
  for (const Camera* camera : _cameras) {
    Rect pixels = camera->PixelRect();
    add({pixels.x, pixels.y, pixels.width, pixels.height, static_cast<float>(camera->ClearFlags()),
         static_cast<float>(camera->CullingMask())});
    addColor(camera->BackgroundColor());
    Matrix4x4 viewProjection = camera->ProjectionMatrix() * camera->WorldToCameraMatrix();
    row.insert(row.end(), viewProjection.m.begin(), viewProjection.m.end());
    if (auto sky = camera->Sky()) {
      addColor(sky->Top());
      addColor(sky->Horizon());
      addColor(sky->Bottom());
    }
  }
  add({_toLight.x, _toLight.y, _toLight.z, _shadowStrength});
  addColor(_lightColor);
  addColor(_ambient);
  return row;
}

std::optional<Rect> SceneRenderer::ChangedArea(int width, int height) {
  if (_headSignature != _drawnHead || _gathered.size() != _drawnMeshes.size()) return std::nullopt;
  // A caster that moved the edge of the shadow box moves every shadow by a
  // fraction of a texel.
  if (_shadowStrength > 0 && _shadowValid && FitShadowBox() && _lightViewProjection.m != _shadowLight.m) {
    return std::nullopt;
  }
  // Shadows fall from a caster down to the lowest thing that takes them.
  float ground = 0;
  for (const GatheredMesh& g : _gathered) ground = std::min(ground, g.instance.model[13] - kPrimitiveRadius);
  Rect area;
  bool any = false;
  for (std::size_t i = 0; i < _gathered.size(); ++i) {
    const GatheredMesh& now = _gathered[i];
    const GatheredMesh& then = _drawnMeshes[i];
    if (!now.SameKind(then)) return std::nullopt;
    if (now.instance == then.instance) continue;
    AddToArea(now.instance, now.castShadows, ground, area, any);
    AddToArea(then.instance, then.castShadows, ground, area, any);
  }
  // A pixel of margin for edges that the rasterizer rounds outwards.
  constexpr float kMargin = 2;
  if (!any) return Rect{};
  Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
  Rect padded = Rect::FromMinMax({std::max(area.x - kMargin, 0.0f), std::max(area.y - kMargin, 0.0f)},
                                 {std::min(area.XMax() + kMargin, screen.width), std::min(area.YMax() + kMargin, screen.height)});
  if (padded.width <= 0 || padded.height <= 0) return Rect{};
  // Over half the screen, drawing the whole costs no more.
  if (padded.width * padded.height > 0.5f * screen.width * screen.height) return std::nullopt;
  return padded;
}

// Adds where a mesh's bounding sphere shows on every camera's screen, and
// where its shadow can fall: along the light, down to the ground.
void SceneRenderer::AddToArea(const MeshInstance& instance, bool castsShadow, float ground, Rect& area, bool& any) const {
  MeshInstance shadow = instance;
  bool shadowed = castsShadow && _shadowStrength > 0 && _toLight.y > 0.05f;
  if (shadowed) {
    float drop = (instance.model[13] - ground) / _toLight.y;
    shadow.model[12] -= _toLight.x * drop;
    shadow.model[13] -= _toLight.y * drop;
    shadow.model[14] -= _toLight.z * drop;
  }
  for (const Camera* camera : _cameras) {
    Matrix4x4 viewProjection = camera->ProjectionMatrix() * camera->WorldToCameraMatrix();
    Rect pixels = camera->PixelRect();
    for (const MeshInstance* at : {&instance, static_cast<const MeshInstance*>(&shadow)}) {
      if (at == &shadow && !shadowed) continue;
      Rect bounds = ScreenBounds(*at, viewProjection, pixels).value_or(pixels);
      area = any ? Rect::FromMinMax({std::min(area.x, bounds.x), std::min(area.y, bounds.y)},
                                    {std::max(area.XMax(), bounds.XMax()), std::max(area.YMax(), bounds.YMax())})
                 : bounds;
      any = true;
    }
  }
}

void SceneRenderer::Gather() {
  _cameras = Camera::AllCameras();
  _gathered.clear();
  for (const MeshRenderer* renderer : World::Current().FindObjectsOfType<MeshRenderer>()) {
    if (!renderer->IsVisible()) continue;
    Matrix4x4 world = WorldMatrix(*renderer->GetTransform());
    _gathered.push_back({MeshInstance::Make(world, renderer->GetColor(), renderer->ReceiveShadows()), renderer->Mesh(),
                         renderer->Owner()->Layer(), renderer->CastShadows()});
  }
  const Light* light = Light::Main();
  if (light) {
    _toLight = -light->Direction().Normalized();
    Color c = light->GetColor();
    float i = light->Intensity();
    _lightColor = {c.r * i, c.g * i, c.b * i, 1};
    _ambient = light->AmbientColor();
    _shadowStrength = light->ShadowStrength();
  } else {
    _toLight = kDefaultToLight.Normalized();
    _lightColor = {0.7f, 0.7f, 0.7f, 1};
    _ambient = kDefaultAmbient;
    _shadowStrength = 0;
  }
}

// The light's view looks along its direction; an orthographic box around
// what casts makes the shadow map cover the scene and no more.
void SceneRenderer::DrawShadowMap() {
  _hasShadows = false;
  if (_shadowStrength <= 0 || _gathered.empty() || !_shadowProgram.IsValid() || !FitShadowBox()) return;
  for (auto& batch : _batches) batch.clear();
  for (const GatheredMesh& g : _gathered) {
    if (g.castShadows) _batches[static_cast<std::size_t>(g.mesh)].push_back(g.instance);
  }
  _hasShadows = true;
  // Shadows depend on the light and the casters, not on the cameras: while
  // nothing that casts has moved, last frame's map still holds. When only a
  // few casters moved (a dinosaur turning on its tile), only the texels
  // under where they were and where they are now are drawn again.
  bool whole = !_shadowValid || _lightViewProjection.m != _shadowLight.m;
  ShadowTexels changed;
  if (!whole && !ChangedShadowTexels(changed)) return;
  _shadowLight = _lightViewProjection;
  _shadowBatches = _batches;
  _shadowValid = true;
  ++_shadowMapDraws;
  glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
  glViewport(0, 0, kShadowMapSize, kShadowMapSize);
  if (whole) {
    glDisable(GL_SCISSOR_TEST);
    _lastShadowTexels = kShadowMapSize * kShadowMapSize;
  } else {
    glEnable(GL_SCISSOR_TEST);
    glScissor(changed.x0, changed.y0, changed.x1 - changed.x0, changed.y1 - changed.y0);
    _lastShadowTexels = (changed.x1 - changed.x0) * (changed.y1 - changed.y0);
    // A software rasterizer shades every vertex it is given, scissor or
    // not: only the casters that reach the redrawn texels are drawn.
    for (auto& batch : _batches) {
      std::erase_if(batch, [&](const MeshInstance& caster) {
        ShadowTexels t = CasterTexels(caster);
        return t.x1 <= changed.x0 || t.x0 >= changed.x1 || t.y1 <= changed.y0 || t.y0 >= changed.y1;
      });
    }
  }
  DrawShadowCasters();
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void SceneRenderer::DrawShadowCasters() {
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  // Both faces cast (a plane has only one), pushed back a little against acne.
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2.0f, 4.0f);
  _shadowProgram.Use();
  glUniformMatrix4fv(_shadowProgram.Uniform("uLightViewProjection"), 1, GL_FALSE, _lightViewProjection.m.data());
  for (PrimitiveMesh kind : AllPrimitiveMeshes()) {
    const auto& batch = _batches[static_cast<std::size_t>(kind)];
    if (batch.empty()) continue;
    _buffers.Draw(kind, batch);
    ++_drawCalls;
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
}

// The texels a caster's bounding sphere covers in the light's view, with a
// margin for the rasterizer's rounding.
SceneRenderer::ShadowTexels SceneRenderer::CasterTexels(const MeshInstance& instance) const {
  constexpr int kMargin = 2;
  const float* m = instance.model;
  const float* l = _lightViewProjection.m.data();
  float radius = kPrimitiveRadius * std::max({ColumnLength(m, 0), ColumnLength(m, 1), ColumnLength(m, 2)});
  Vector3 centre = _lightViewProjection.MultiplyPoint3x4({m[12], m[13], m[14]});
  // The light's projection is orthographic: a sphere keeps its extent along
  // each axis, scaled by that axis' row of the matrix.
  float reachX = radius * std::sqrt(l[0] * l[0] + l[4] * l[4] + l[8] * l[8]);
  float reachY = radius * std::sqrt(l[1] * l[1] + l[5] * l[5] + l[9] * l[9]);
  auto texel = [](float clip) { return (clip * 0.5f + 0.5f) * static_cast<float>(kShadowMapSize); };
  auto clamp = [](float t) { return std::clamp(static_cast<int>(std::floor(t)), 0, kShadowMapSize); };
  return {clamp(texel(centre.x - reachX) - kMargin), clamp(texel(centre.y - reachY) - kMargin),
          clamp(std::ceil(texel(centre.x + reachX)) + kMargin), clamp(std::ceil(texel(centre.y + reachY)) + kMargin)};
}

// The texels under every caster that moved since the map was drawn, in
// both its old and its new place; false when none moved. A caster added or
// removed changes the whole map.
bool SceneRenderer::ChangedShadowTexels(ShadowTexels& changed) const {
  changed = {kShadowMapSize, kShadowMapSize, 0, 0};
  for (std::size_t kind = 0; kind < _batches.size(); ++kind) {
    const auto& now = _batches[kind];
    const auto& then = _shadowBatches[kind];
    if (now.size() != then.size()) {
      changed = {0, 0, kShadowMapSize, kShadowMapSize};
      return true;
    }
    for (std::size_t i = 0; i < now.size(); ++i) {
      // Only where a caster stands shapes its shadow, not its colour.
      if (std::equal(std::begin(now[i].model), std::end(now[i].model), std::begin(then[i].model))) continue;
      for (const ShadowTexels& t : {CasterTexels(now[i]), CasterTexels(then[i])}) {
        changed = {std::min(changed.x0, t.x0), std::min(changed.y0, t.y0), std::max(changed.x1, t.x1),
                   std::max(changed.y1, t.y1)};
      }
    }
  }
  return changed.x0 < changed.x1 && changed.y0 < changed.y1;
}

// Across the light only the casters matter: their shadows fall straight
// along it. Along the light the receivers count too, so the ground below the
// board lies inside the depth range. False when nothing casts.
bool SceneRenderer::FitShadowBox() {
  Matrix4x4 lightView = Matrix4x4::Rotate(Quaternion::LookRotation(-_toLight).Inverse());
  Vector3 min{1e30f, 1e30f, 1e30f}, max{-1e30f, -1e30f, -1e30f};
  float nearZ = 1e30f, farZ = -1e30f;
  for (const GatheredMesh& g : _gathered) {
    const float* m = g.instance.model;
    float radius = kPrimitiveRadius * std::max({ColumnLength(m, 0), ColumnLength(m, 1), ColumnLength(m, 2)});
    Vector3 centre = lightView.MultiplyPoint3x4({m[12], m[13], m[14]});
    nearZ = std::min(nearZ, centre.z - radius);
    farZ = std::max(farZ, centre.z + radius);
    if (!g.castShadows) continue;
    min = Vector3::Min(min, centre - Vector3::One() * radius);
    max = Vector3::Max(max, centre + Vector3::One() * radius);
  }
  if (min.x > max.x) return false;
  _lightViewProjection = Matrix4x4::Orthographic(min.x, max.x, min.y, max.y, nearZ - 1, farZ + 1) * lightView;
  return true;
}

// The viewport is the camera's whole rectangle, so the picture lands where
// it always does; the scissor keeps the rasterizer to the visible part.
void SceneRenderer::DrawCamera(const Camera& camera, int width, int height, const Rect& visible) {
  Rect pixels = camera.PixelRect();
  auto x = static_cast<GLint>(std::lround(pixels.x));
  auto y = static_cast<GLint>(std::lround(pixels.y));
  auto w = static_cast<GLsizei>(std::lround(pixels.width));
  auto h = static_cast<GLsizei>(std::lround(pixels.height));
  if (w <= 0 || h <= 0 || x >= width || y >= height) return;
  auto sx0 = std::max(x, static_cast<GLint>(std::floor(visible.x)));
  auto sy0 = std::max(y, static_cast<GLint>(std::floor(visible.y)));
  auto sx1 = std::min(x + w, static_cast<GLint>(std::ceil(visible.XMax())));
  auto sy1 = std::min(y + h, static_cast<GLint>(std::ceil(visible.YMax())));
  if (sx1 <= sx0 || sy1 <= sy0) return;
  glViewport(x, y, w, h);
  glScissor(sx0, sy0, sx1 - sx0, sy1 - sy0);
  glEnable(GL_SCISSOR_TEST);
  Matrix4x4 viewProjection = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
  Clear(camera);
  // Only part of the camera drawn: meshes wholly outside that part are left out.
  std::optional<Rect> part;
  if (sx0 > x || sy0 > y || sx1 < x + w || sy1 < y + h) {
    part = Rect{static_cast<float>(sx0), static_cast<float>(sy0), static_cast<float>(sx1 - sx0),
                static_cast<float>(sy1 - sy0)};
  }
  DrawMeshes(camera, viewProjection, part);
  DrawSky(camera);
}

void SceneRenderer::Clear(const Camera& camera) {
  glDepthMask(GL_TRUE);
  switch (camera.ClearFlags()) {
    case CameraClearFlags::Nothing: return;
    case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); return;
    case CameraClearFlags::SolidColor:
    case CameraClearFlags::Skybox: break;
  }
  // A sky covers every pixel the meshes leave, so colour needs no clearing.
  bool sky = camera.ClearFlags() == CameraClearFlags::Skybox && camera.Sky() && _skyProgram.IsValid();
  if (sky) {
    glClear(GL_DEPTH_BUFFER_BIT);
    return;
  }
  Color background = camera.BackgroundColor();
  glClearColor(background.r, background.g, background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// After the meshes, on the far plane, so only pixels no mesh covers pay for
// the sky's shading.
void SceneRenderer::DrawSky(const Camera& camera) {
  auto sky = camera.ClearFlags() == CameraClearFlags::Skybox ? camera.Sky() : nullptr;
  if (!sky || !_skyProgram.IsValid()) return;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  _skyProgram.Use();
  const Transform* t = camera.GetTransform();
  float tanY = camera.Orthographic() ? 0.0f : std::tan(camera.FieldOfView() * Mathf::kDeg2Rad * 0.5f);
  float tanX = tanY * camera.Aspect();
  Vector3 forward = t->Forward(), right = t->Right() * tanX, up = t->Up() * tanY;
  glUniform3f(_skyProgram.Uniform("uForward"), forward.x, forward.y, forward.z);
  glUniform3f(_skyProgram.Uniform("uRight"), right.x, right.y, right.z);
  glUniform3f(_skyProgram.Uniform("uUp"), up.x, up.y, up.z);
  SetColor(_skyProgram.Uniform("uTop"), sky->Top());
  SetColor(_skyProgram.Uniform("uHorizon"), sky->Horizon());
  SetColor(_skyProgram.Uniform("uBottom"), sky->Bottom());
  glBindVertexArray(_skyVertexArray);
  glDrawArrays(GL_TRIANGLES, 0, _skyVertexCount);
  glBindVertexArray(0);
  ++_drawCalls;
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
}

// Meshes that take shadows first, with the shadow look-up; then the rest
// (the ground, mostly hidden behind the board) with a shader that only
// colours, since a software rasterizer pays for every look-up it is given.
void SceneRenderer::DrawMeshes(const Camera& camera, const Matrix4x4& viewProjection, const std::optional<Rect>& part) {
  Rect pixels = camera.PixelRect();
  auto outside = [&](const MeshInstance& instance) {
    if (!part) return false;
    std::optional<Rect> bounds = ScreenBounds(instance, viewProjection, pixels);
    return bounds && !bounds->Overlaps(*part);
  };
  if (!_meshProgram.IsValid() || !_plainProgram.IsValid()) return;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  // The world is left-handed, so faces seen from outside wind clockwise.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _shadowTexture);
  for (bool receiving : {true, false}) {
    for (auto& batch : _batches) batch.clear();
    for (const GatheredMesh& g : _gathered) {
      bool receives = _hasShadows && g.instance.receiveShadows > 0.5f;
      if (receives == receiving && camera.DrawsLayer(g.layer) && !outside(g.instance)) {
        _batches[static_cast<std::size_t>(g.mesh)].push_back(g.instance);
      }
    }
    DrawBatches(receiving ? _meshProgram : _plainProgram, viewProjection);
  }
  glDisable(GL_CULL_FACE);
  glBindTexture(GL_TEXTURE_2D, 0);
}

void SceneRenderer::DrawBatches(const GlProgram& program, const Matrix4x4& viewProjection) {
  program.Use();
  glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m.data());
  glUniformMatrix4fv(program.Uniform("uLightViewProjection"), 1, GL_FALSE, _lightViewProjection.m.data());
  glUniform3f(program.Uniform("uToLight"), _toLight.x, _toLight.y, _toLight.z);
  glUniform3f(program.Uniform("uLightColor"), _lightColor.r, _lightColor.g, _lightColor.b);
  glUniform3f(program.Uniform("uAmbient"), _ambient.r, _ambient.g, _ambient.b);
  glUniform1f(program.Uniform("uShadowStrength"), _hasShadows ? _shadowStrength : 0.0f);
  glUniform1i(program.Uniform("uShadows"), _hasShadows ? 1 : 0);
  glUniform2f(program.Uniform("uShadowTexel"), 1.5f / kShadowMapSize, 1.5f / kShadowMapSize);
  glUniform1i(program.Uniform("uShadowMap"), 0);
  for (PrimitiveMesh kind : AllPrimitiveMeshes()) {
    const auto& batch = _batches[static_cast<std::size_t>(kind)];
    if (batch.empty()) continue;
    _buffers.Draw(kind, batch);
    ++_drawCalls;
  }
}

} // namespace Corvel::Desktop
