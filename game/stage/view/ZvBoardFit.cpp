#include "game/stage/view/ZvBoardFit.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace Halvorn::Zarvo {

using Corvel::Rect;
using Corvel::Vector2;
using Corvel::Vector3;

namespace {

// Halving the range this many times brings it under a hundredth of a unit.
constexpr int kSearchSteps = 24;

std::array<Vector3, 8> BoardPoints() {
  std::array<Vector3, 8> points{};
  std::size_t i = 0;
  for (float y : {0.0f, ZvBoardFit::kUnitHeight}) {
    for (float x : {-0.5f, 8.5f}) {
      for (float z : {-0.5f, 8.5f}) points[i++] = {x, y, z};
    }
  }
  return points;
}

float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The convex hull, counter-clockwise (Andrew's monotone chain).
std::vector<Vector2> Hull(std::vector<Vector2> points) {
  std::sort(points.begin(), points.end(), [](Vector2 a, Vector2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  std::vector<Vector2> hull(points.size() * 2);
  std::size_t k = 0;
  for (const Vector2& p : points) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  hull.resize(k > 1 ? k - 1 : k);
  return hull;
}

// Separating axes: the rectangle's two and the hull's edge normals. Shapes
// that only touch do not overlap.
bool Overlaps(const std::vector<Vector2>& hull, Rect rect) {
  float minX = hull[0].x, maxX = hull[0].x, minY = hull[0].y, maxY = hull[0].y;
  for (const Vector2& p : hull) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  if (maxX <= rect.XMin() || minX >= rect.XMax() || maxY <= rect.YMin() || minY >= rect.YMax()) return false;
  const std::array<Vector2, 4> corners{rect.Min(), Vector2{rect.XMax(), rect.y}, rect.Max(), Vector2{rect.x, rect.YMax()}};
  for (std::size_t i = 0; i < hull.size(); ++i) {
    const Vector2 a = hull[i];
    const Vector2 b = hull[(i + 1) % hull.size()];
    // Counter-clockwise: the hull lies on the left of each edge, so a
    // rectangle wholly on the right (or on the edge's line) is apart.
    bool apart = true;
    for (const Vector2& c : corners) apart = apart && Cross(a, b, c) <= 0;
    if (apart) return false;
  }
  return true;
}

} // namespace

Vector2 ZvBoardFit::OnScreen(const View& view, float distance, Vector3 world) {
  const Corvel::Quaternion orbit = Corvel::Quaternion::Euler(view.pitch, view.yaw, 0.0f);
  const Vector3 camera = view.target + orbit * Vector3{0.0f, 0.0f, -distance};
  const Vector3 local = orbit.Inverse() * (world - camera);
  const float halfHeight = std::tan(view.fieldOfView * Corvel::Mathf::kDeg2Rad * 0.5f);
  const float aspect = view.viewport.height > 0 ? view.viewport.width / view.viewport.height : 1.0f;
  const float depth = std::max(local.z, 1e-4f);
  const float ndcX = local.x / (depth * halfHeight * aspect);
  const float ndcY = local.y / (depth * halfHeight);
  return {view.viewport.x + (ndcX + 1.0f) * 0.5f * view.viewport.width,
          view.viewport.y + (ndcY + 1.0f) * 0.5f * view.viewport.height};
}

bool ZvBoardFit::Fits(const View& view, float distance, const std::vector<Rect>& covers) {
  const float margin = kMarginShare * std::min(view.viewport.width, view.viewport.height);
  const Rect inner{view.viewport.x + margin, view.viewport.y + margin, view.viewport.width - 2 * margin,
                   view.viewport.height - 2 * margin};
  const Corvel::Quaternion orbit = Corvel::Quaternion::Euler(view.pitch, view.yaw, 0.0f);
  const Vector3 camera = view.target + orbit * Vector3{0.0f, 0.0f, -distance};
  std::vector<Vector2> projected;
  for (const Vector3& point : BoardPoints()) {
    // Behind or beside the camera: it stands inside the board.
    if ((orbit.Inverse() * (point - camera)).z <= 0.0f) return false;
    const Vector2 at = OnScreen(view, distance, point);
    if (at.x < inner.XMin() || at.x > inner.XMax() || at.y < inner.YMin() || at.y > inner.YMax()) return false;
    projected.push_back(at);
  }
  const std::vector<Vector2> hull = Hull(projected);
  for (const Rect& cover : covers) {
    // A cover grows by the margin too, so the board keeps clear of its edge.
    const Rect grown{cover.x - margin, cover.y - margin, cover.width + 2 * margin, cover.height + 2 * margin};
    if (Overlaps(hull, grown)) return false;
  }
  return true;
}

// Moving away only draws every point toward the middle of the rectangle, so
// what fits at one distance fits at every farther one: halve the range.
float ZvBoardFit::Distance(const View& view, const std::vector<Rect>& covers) {
  if (view.viewport.width <= 0 || view.viewport.height <= 0) return kFarthest;
  if (!Fits(view, kFarthest, covers)) return kFarthest;
  if (Fits(view, kNearest, covers)) return kNearest;
  float near = kNearest, far = kFarthest;
  for (int i = 0; i < kSearchSteps; ++i) {
    const float middle = 0.5f * (near + far);
    (Fits(view, middle, covers) ? far : near) = middle;
  }
  return far;
}

} // namespace Halvorn::Zarvo
