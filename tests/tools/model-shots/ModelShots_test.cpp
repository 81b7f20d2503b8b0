// `model-shots` draws models offscreen, and the pictures show what the
// models say: the same stage is built headless here, so the camera tells
// where each named part lands on the picture and which colour it must have.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/reflection/EngineTypes.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/Screen.h"
#include "support/Picture.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"
#include "tools/model-shots/ModelStage.h"

using namespace Corvel;
using namespace ZarvoTest;
using ZarvoTools::ModelStage;

namespace {

class ModelShotsTest : public WorldFixture {
protected:
  static void SetUpTestSuite() {
    folder = new TempFolder();
    std::string tool = std::string(ZARVO_BINARY_DIR) + "/tools/model-shots";
    std::string args = " '" + folder->Path().string() + "' Rex Scal Cant Dinosaur > '" +
                       (folder->Path() / "shots.log").string() + "' 2>&1";
    status = std::system(("SDL_VIDEODRIVER=offscreen '" + tool + "'" + args).c_str());
    if (status != 0) status = std::system(("xvfb-run -a -s '-screen 0 1280x720x24' '" + tool + "'" + args).c_str());
  }
  static void TearDownTestSuite() {
    delete folder;
    folder = nullptr;
  }

  ModelShotsTest() {
    Screen::SetSize(ModelStage::kWidth, ModelStage::kHeight);
    RegisterEngineTypes();
  }
  ~ModelShotsTest() override {
    Time::SetTimeScale(1);
    Screen::Reset();
  }

  bool Lineup(const std::vector<std::string>& models) {
    camera = ModelStage::BuildLineup(models);
    Time::SetTimeScale(0);
    Step();
    return status == 0 && picture.Load((folder->Path() / "Lineup.png").string());
  }

  // Builds the stage the tool drew `file` from and loads the picture.
  bool Shot(const std::string& file, const std::string& model, const std::string& state = {}) {
    camera = ModelStage::BuildSingle(model, state, 0.5f);
    unit = world->Find(model);
    Time::SetTimeScale(0);
    Step();
    return status == 0 && picture.Load((folder->Path() / file).string());
  }
  SceneObject* Part(const char* name) const { return unit->GetComponent<ModelRenderer>()->FindPart(name); }
  Vector2 OnScreen(Vector3 world) const {
    Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }
  Rgb SeenAt(Vector3 world) const {
    Vector2 point = OnScreen(world);
    if (picture.Inside(point)) return picture.At(point);
    ADD_FAILURE() << world << " is off the picture at " << point;
    return {0, 0, 0};
  }
  Rgb Seen(const char* part) const { return SeenAt(Part(part)->GetTransform()->Position()); }
  Rgb Colour(const char* part) const { return ToRgb(Part(part)->GetComponent<MeshRenderer>()->GetColor()); }

  static inline TempFolder* folder = nullptr;
  static inline int status = -1;
  Camera* camera = nullptr;
  SceneObject* unit = nullptr;
  Picture picture;
};

// The Rex's red body and yellow eye show where they stand, and neither
// reads as the Scal's purple: a pupil tells them apart by colour.
TEST_F(ModelShotsTest, TheRexShowsItsColoursWhereItsPartsAre) {
  ASSERT_TRUE(Shot("Rex.png", "Rex")) << "model-shots exited with " << status;
  EXPECT_EQ(picture.Width(), ModelStage::kWidth);
  const Rgb scalPurple = ToRgb(*Color::FromHex("#7E57C2"));
  for (const char* part : {"Body", "Skull", "LeftThigh"}) {
    SCOPED_TRACE(part);
    EXPECT_LT(ChromaDistance(Seen(part), Colour(part)), 0.08);
    EXPECT_GT(ChromaDistance(Seen(part), scalPurple), 0.3);
  }
  Vector3 overHead = Part("Skull")->GetTransform()->Position() + Vector3{0, 0.3f, 0};
  EXPECT_GT(ChromaDistance(SeenAt(overHead), Colour("Body")), 0.3) << "sky above the head";
}

TEST_F(ModelShotsTest, TheScalShowsItsPurpleBodyAndYellowSting) {
  ASSERT_TRUE(Shot("Scal.png", "Scal")) << "model-shots exited with " << status;
  EXPECT_LT(ChromaDistance(Seen("Body"), Colour("Body")), 0.08);
  EXPECT_LT(ChromaDistance(Seen("StingerBulb"), Colour("StingerBulb")), 0.08);
}

// On the board, at the distance a pupil sees it, each creature's body shows
// its own colour, nearer to it than to any other creature's.
TEST_F(ModelShotsTest, OnTheBoardEachCreatureIsToldApartByItsColour) {
  const std::vector<std::string> creatures{"Rex", "Scal", "Cant", "Dinosaur"};
  ASSERT_TRUE(Lineup(creatures)) << "model-shots exited with " << status;
  std::vector<Rgb> bodies;
  for (const std::string& name : creatures) {
    unit = world->Find(name);
    bodies.push_back(Colour("Body"));
  }
  for (std::size_t i = 0; i < creatures.size(); ++i) {
    SCOPED_TRACE(creatures[i]);
    unit = world->Find(creatures[i]);
    Rgb seen = Seen("Body");
    for (std::size_t other = 0; other < creatures.size(); ++other) {
      if (other == i) continue;
      EXPECT_LT(ChromaDistance(seen, bodies[i]), ChromaDistance(seen, bodies[other])) << creatures[other];
    }
  }
}

// Half way through the jump the body is high in the air: green where the
// pose put it, and no longer where it stands at rest.
TEST_F(ModelShotsTest, AHeldJumpLiftsTheDinosaurOnThePicture) {
  ASSERT_TRUE(Shot("Dinosaur-Faki_A_Jump.png", "Dinosaur", "Faki_A_Jump")) << "model-shots exited with " << status;
  Vector3 raised = Part("Body")->GetTransform()->Position();
  Vector3 atRest = unit->GetTransform()->Position() + Vector3{0, 0.42f, 0};
  EXPECT_GT(raised.y - atRest.y, 0.4f);
  EXPECT_LT(ChromaDistance(SeenAt(raised), Colour("Body")), 0.08);
  EXPECT_GT(ChromaDistance(SeenAt(atRest), Colour("Body")), 0.1);
}

} // namespace
