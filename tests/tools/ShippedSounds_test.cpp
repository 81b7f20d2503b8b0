// The rendered clips under "07. Sound" as the game plays them: every sound
// the game names exists, music joins seamlessly at its loop point, and no
// score has a bar that is short of beats.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/resources/Resources.h"
#include "tools/render-music/Score.h"

using namespace Corvel;
using namespace Zarvo::Music;

namespace {

const char* const kMusic[] = {"TestBGM", "Stage_Desert_BGM", "Stage_Snow_BGM", "Stage_Forest_BGM", "Game_Playing"};
const char* const kEffects[] = {"Click_4", "Click_Back", "Game_Clear", "Game_Fail", "CodingBlockDown"};

class ShippedSounds : public ::testing::Test {
protected:
  void SetUp() override {
    Resources::SetRoot(ZARVO_SOURCE_ASSETS);
    Resources::ClearCache();
  }
};

TEST_F(ShippedSounds, MusicLoopsWithoutAClick) {
  for (const char* name : kMusic) {
    auto clip = Resources::Load<AudioClip>(std::string("07. Sound/") + name);
    ASSERT_TRUE(clip) << name;
    EXPECT_GT(clip->Length(), 15.0f) << name;
    const auto& s = clip->Samples();
    auto channels = static_cast<std::size_t>(clip->Channels());
    // The jump from the last frame to the first must be no bigger than the
    // steps the music takes anyway; a cut waveform jumps far more.
    float typicalStep = 0.0f;
    for (std::size_t i = channels; i < s.size(); ++i) typicalStep += std::fabs(s[i] - s[i - channels]);
    typicalStep /= static_cast<float>(s.size() - channels);
    for (std::size_t c = 0; c < channels; ++c) {
      float seam = std::fabs(s[c] - s[s.size() - channels + c]);
      EXPECT_LT(seam, 6.0f * typicalStep + 0.01f) << name << " channel " << c;
    }
  }
}

TEST_F(ShippedSounds, EffectsAreShortAndEndInSilence) {
  for (const char* name : kEffects) {
    auto clip = Resources::Load<AudioClip>(std::string("07. Sound/") + name);
    ASSERT_TRUE(clip) << name;
    EXPECT_LT(clip->Length(), 6.0f) << name;
    EXPECT_LT(std::fabs(clip->Samples().back()), 0.001f) << name;
  }
}

TEST_F(ShippedSounds, LoopingScoresFillEveryBar) {
  for (const auto& entry : std::filesystem::directory_iterator(ZARVO_MUSIC_SCORES)) {
    std::ifstream in(entry.path());
    std::ostringstream text;
    text << in.rdbuf();
    auto result = ParseScore(text.str(), entry.path().stem().string());
    ASSERT_TRUE(result.score) << entry.path().filename() << ": " << result.error;
    if (!result.score->loop) continue;
    for (const ScoreTrack& track : result.score->tracks)
      EXPECT_DOUBLE_EQ(track.beats, result.score->lengthBeats) << entry.path().filename() << " " << track.name;
  }
}

} // namespace
