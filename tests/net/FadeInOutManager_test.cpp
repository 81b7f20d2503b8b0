// The splash fade frame by frame at 1/60 s: in over `duration`, held for
// `showImageTIme`, out, then the next engine scene replaces the splash.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "net/FadeInOutManager.h"
#include "support/WorldFixture.h"

namespace {

class FadeInOutManagerTest : public ZarvoTest::WorldFixture {
protected:
  FadeInOutManager* MakeSplash(float duration, float hold) {
    Corvel::RectTransform* rect = Corvel::RectTransform::Create("Splash");
    group = rect->Owner()->AddComponent<Corvel::CanvasGroup>();
    auto* fade = rect->Owner()->AddComponent<FadeInOutManager>();
    fade->canvasGroup = group;
    fade->duration = duration;
    fade->showImageTIme = hold;
    fade->nextSceneName = "04. Scenes/Missing";
    return fade;
  }
  // The alpha after each of `frames` frames, in hundredths.
  std::vector<int> Alphas(int frames) {
    std::vector<int> out;
    for (int i = 0; i < frames; ++i) {
      Step();
      out.push_back(group ? static_cast<int>(group->Alpha() * 100 + 0.5f) : -1);
    }
    return out;
  }
  Corvel::Ref<Corvel::CanvasGroup> group;
};

TEST_F(FadeInOutManagerTest, FadesInHoldsFadesOutAndLoadsTheNextScene) {
  FadeInOutManager* fade = MakeSplash(4.0f / 60, 3.0f / 60);
  // In over four frames, held three, out over four; the frame after the
  // fade-out ends the splash is gone.
  EXPECT_EQ(Alphas(4), (std::vector<int>{0, 25, 50, 75}));
  EXPECT_FALSE(fade->isCompleteFade);
  EXPECT_EQ(Alphas(1), (std::vector<int>{100}));
  EXPECT_TRUE(fade->isCompleteFade);
  EXPECT_EQ(Alphas(8), (std::vector<int>{100, 100, 100, 100, 75, 50, 25, -1}));
  EXPECT_EQ(world->Find("Splash"), nullptr);
  EXPECT_TRUE(log->Contains("EngineScene.Build: no scene at '04. Scenes/Missing'"));
}

TEST_F(FadeInOutManagerTest, ADurationOfZeroFinishesAtOnce) {
  FadeInOutManager* fade = MakeSplash(0, 0);
  EXPECT_EQ(Alphas(1), (std::vector<int>{100}));
  EXPECT_TRUE(fade->isCompleteFade);
  Step(3);
  EXPECT_EQ(world->Find("Splash"), nullptr);
}

} // namespace
