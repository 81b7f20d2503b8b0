// The stage camera's distance for the room the screen leaves the board. A
// real camera is stood at the fitted distance and asked where the board's
// corners land: inside its rectangle, clear of every cover, and a step
// nearer they would not be.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"
#include "game/stage/view/ZvBoardFit.h"
#include "support/ParamNames.h"
#include "support/WorldFixture.h"

using Corvel::Rect;
using Corvel::Vector2;
using Corvel::Vector3;
using Halvorn::Zarvo::ZvBoardFit;

namespace {

constexpr Vector3 kTarget{4.0f, 0.3f, 3.6f};
constexpr float kFieldOfView = 40.0f;

struct FitCase {
  const char* name;
  Vector2 screen;
  Rect viewport;  // pixels
  float pitch, yaw;
  std::vector<Rect> covers;
};

class BoardFit : public ZarvoTest::WorldFixture, public ::testing::WithParamInterface<FitCase> {
protected:
  BoardFit() {
    const FitCase& c = GetParam();
    Corvel::Screen::SetSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
    camera = Corvel::SceneObject::Create("Camera")->AddComponent<Corvel::Camera>();
    camera->SetFieldOfView(kFieldOfView);
    camera->SetViewportRect({c.viewport.x / c.screen.x, c.viewport.y / c.screen.y, c.viewport.width / c.screen.x,
                             c.viewport.height / c.screen.y});
  }
  ~BoardFit() override { Corvel::Screen::Reset(); }

  ZvBoardFit::View View() const {
    const FitCase& c = GetParam();
    return {kTarget, c.pitch, c.yaw, kFieldOfView, c.viewport};
  }
  // The camera where the stage camera's orbit puts it.
  void StandAt(float distance) {
    const FitCase& c = GetParam();
    Corvel::Transform* t = camera->GetTransform();
    t->SetPosition(kTarget + Corvel::Quaternion::Euler(c.pitch, c.yaw, 0) * Vector3{0, 0, -distance});
    t->LookAt(kTarget);
  }
  std::vector<Vector2> Corners() const {
    std::vector<Vector2> seen;
    for (float y : {0.0f, ZvBoardFit::kUnitHeight}) {
      for (float x : {-0.5f, 8.5f}) {
        for (float z : {-0.5f, 8.5f}) {
          const Vector3 at = camera->WorldToScreenPoint({x, y, z});
          seen.push_back({at.x, at.y});
        }
      }
    }
    return seen;
  }
  bool AllInView() const {
    const Rect v = GetParam().viewport;
    for (Vector2 p : Corners()) {
      if (p.x < v.x || p.x > v.XMax() || p.y < v.y || p.y > v.YMax()) return false;
      for (const Rect& cover : GetParam().covers) {
        if (cover.Contains(p)) return false;
      }
    }
    return true;
  }

  Corvel::Camera* camera = nullptr;
};

TEST_P(BoardFit, TheWholeBoardShowsClearOfTheCoversAndNoNearerDistanceFits) {
  const float distance = ZvBoardFit::Distance(View(), GetParam().covers);
  ASSERT_GT(distance, ZvBoardFit::kNearest);
  ASSERT_LT(distance, ZvBoardFit::kFarthest);
  StandAt(distance);
  EXPECT_TRUE(AllInView()) << "at " << distance;
  // The model's projection is the camera's.
  const Vector3 seen = camera->WorldToScreenPoint({8.5f, 0, 8.5f});
  const Vector2 model = ZvBoardFit::OnScreen(View(), distance, {8.5f, 0, 8.5f});
  EXPECT_NEAR(model.x, seen.x, 0.5f);
  EXPECT_NEAR(model.y, seen.y, 0.5f);
  // As large as the room allows: five percent nearer, it no longer fits.
  EXPECT_FALSE(ZvBoardFit::Fits(View(), distance * 0.95f, GetParam().covers));
}

const std::vector<FitCase> kFits = {
    {"strip at 1080p", {1920, 1080}, {1380, 0, 540, 1080}, 52, 0, {}},
    {"strip under the information line", {1920, 1080}, {1380, 0, 540, 1080}, 52, 0, {{1396, 800, 508, 280}}},
    {"tall strip of a 4 by 3 window", {1024, 768}, {736, 0, 288, 768}, 52, 0, {{744, 660, 272, 100}}},
    {"whole window with the run bar and the line", {1920, 1080}, {0, 0, 1920, 1080}, 52, 0,
     {{460, 0, 920, 110}, {1396, 800, 508, 280}}},
    {"turned and looking down steeply", {1920, 1080}, {1380, 0, 540, 1080}, 80, 135, {}},
    {"low and turned", {2560, 1080}, {2020, 0, 540, 1080}, 25, 300, {{2036, 800, 508, 280}}},
};

INSTANTIATE_TEST_SUITE_P(Rooms, BoardFit, ::testing::ValuesIn(kFits),
                         [](const ::testing::TestParamInfo<FitCase>& row) { return ZarvoTest::CamelName(row.param.name); });

// More room lets the camera come nearer; a cover over the middle of the
// rectangle leaves no distance that fits, and the farthest is given.
TEST(BoardFitRoom, TheWholeWindowBringsTheBoardNearerThanTheStrip) {
  const ZvBoardFit::View strip{kTarget, 52, 0, kFieldOfView, {1380, 0, 540, 1080}};
  const ZvBoardFit::View whole{kTarget, 52, 0, kFieldOfView, {0, 0, 1920, 1080}};
  EXPECT_LT(ZvBoardFit::Distance(whole, {}), 0.7f * ZvBoardFit::Distance(strip, {}));
}

// A panel can reach over the board between two corners: every corner is
// clear of it, yet the board's edge runs under it.
TEST(BoardFitRoom, APanelOverTheBoardsEdgeBetweenCornersDoesNotFit) {
  const ZvBoardFit::View strip{kTarget, 52, 0, kFieldOfView, {1380, 0, 540, 1080}};
  const float distance = ZvBoardFit::Distance(strip, {});
  const Vector2 left = ZvBoardFit::OnScreen(strip, distance, {-0.5f, 0, -0.5f});
  const Vector2 right = ZvBoardFit::OnScreen(strip, distance, {8.5f, 0, -0.5f});
  const Vector2 middle = (left + right) * 0.5f;
  const Rect panel{middle.x - 20, middle.y - 20, 40, 40};
  ASSERT_FALSE(panel.Contains(left));
  ASSERT_FALSE(panel.Contains(right));
  EXPECT_TRUE(ZvBoardFit::Fits(strip, distance, {}));
  EXPECT_FALSE(ZvBoardFit::Fits(strip, distance, {panel}));
  // Beside the board's edge, outside it, the same panel is in no one's way.
  const Rect beside{middle.x - 20, middle.y - 200, 40, 40};
  EXPECT_TRUE(ZvBoardFit::Fits(strip, distance * 1.1f, {beside}));
}

TEST(BoardFitRoom, NoRoomGivesTheFarthestDistance) {
  const ZvBoardFit::View strip{kTarget, 52, 0, kFieldOfView, {1380, 0, 540, 1080}};
  EXPECT_EQ(ZvBoardFit::Distance(strip, {{1600, 500, 100, 100}}), ZvBoardFit::kFarthest);
  const ZvBoardFit::View empty{kTarget, 52, 0, kFieldOfView, {0, 0, 0, 0}};
  EXPECT_EQ(ZvBoardFit::Distance(empty, {}), ZvBoardFit::kFarthest);
}

} // namespace
