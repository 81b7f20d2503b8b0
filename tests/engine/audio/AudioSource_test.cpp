// The audio source model: what plays, where its position is, and how it
// advances with game time, frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "support/WorldFixture.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

// Silent clips whose lengths are exact in binary, so that frames of 0.25 s
// add up without rounding.
std::shared_ptr<AudioClip> ClipOf(float seconds, const std::string& name = "clip") {
  // At 64 frames a second the lengths used here give whole frame counts: 0.25 s is 16 and 0.75 s
  // is 48. A length that is no multiple of 1/64 s would be cut down by the cast.
  constexpr int kRate = 64;
  return std::make_shared<AudioClip>(name, kRate, 1, std::vector<float>(static_cast<std::size_t>(seconds * kRate)));
}

// A power of two, so sums of frames stay exact and a clip ends in precisely the frame the tests
// expect.
constexpr float kFrame = 0.25f;

// One source on one object in a fresh world, driven in quarter seconds. No resource root is set,
// so the tests that name a clip by path read the shipped sounds.
class AudioSourceTest : public WorldFixture {
protected:
  void StepQuarters(int frames = 1) { world->StepFrames(frames, kFrame); }

  SceneObject* object = SceneObject::Create("speaker");
  // Uses object in its initialiser, so it has to stay declared after it.
  AudioSource* source = object->AddComponent<AudioSource>();
};

// The settings are applied before Play; the last two fields are what the source must report after
// the given number of frames.
struct AdvanceCase {
  const char* name;
  float clipSeconds;
  bool loop;
  float pitch;
  int frames;
  float expectedTime;
  bool expectedPlaying;
};

void PrintTo(const AdvanceCase& c, std::ostream* os) { *os << c.name; }

class AudioSourceAdvanceTest : public AudioSourceTest, public ::testing::WithParamInterface<AdvanceCase> {};

// The position moves by frame time times pitch. On reaching the end a plain clip stops and goes
// back to 0, while a loop keeps what ran over.
TEST_P(AudioSourceAdvanceTest, PositionAfterFrames) {
  const AdvanceCase& c = GetParam();
  source->SetClip(ClipOf(c.clipSeconds));
  source->SetLoop(c.loop);
  source->SetPitch(c.pitch);
  source->Play();
  StepQuarters(c.frames);
  EXPECT_FLOAT_EQ(source->Time(), c.expectedTime);
  EXPECT_EQ(source->IsPlaying(), c.expectedPlaying);
}

// Three frames at pitch 2 give 3 * 0.25 * 2 = 1.5 s. The 0.75 s loop at pitch 2 reaches 1.0 s
// after two frames and so stands at 0.25. A clip of 1 s stops in its fourth frame, and pitch 0
// never gets there, so it counts as playing for good.
INSTANTIATE_TEST_SUITE_P(
    Frames, AudioSourceAdvanceTest,
    ::testing::Values(AdvanceCase{"runs_with_game_time", 2, false, 1, 3, 0.75f, true},
                      AdvanceCase{"pitch_two_runs_twice_as_fast", 2, false, 2, 3, 1.5f, true},
                      AdvanceCase{"pitch_half", 2, false, 0.5f, 3, 0.375f, true},
                      AdvanceCase{"stops_and_rewinds_at_the_end", 1, false, 1, 4, 0, false},
                      AdvanceCase{"one_frame_before_the_end_still_plays", 1, false, 1, 3, 0.75f, true},
                      AdvanceCase{"a_loop_wraps_at_the_end", 1, true, 1, 5, 0.25f, true},
                      AdvanceCase{"a_loop_wraps_inside_a_frame", 0.75f, true, 2, 2, 0.25f, true},
                      AdvanceCase{"pitch_zero_holds_still", 1, false, 0, 8, 0, true}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(AudioSourceTest, AClipStartedDuringAFrameFirstMovesInTheNext) {
  struct Starter : Behaviour {
    AudioSource* target = nullptr;
    void Update() override {
      // Plays once only. Play on a running source goes back to 0, so calling it in every Update
      // would hide whether the source moved.
      if (!started) target->Play();
      started = true;
    }
    bool started = false;
  };
  source->SetClip(ClipOf(4));
  // The starter comes after the source, so a source that moved in its own
  // frame of play would show it.
  SceneObject::Create("starter")->AddComponent<Starter>()->target = source;
  StepQuarters();
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_FLOAT_EQ(source->Time(), 0);
  StepQuarters();
  EXPECT_FLOAT_EQ(source->Time(), 0.25f);
}

// Scaled time drives the position: 2 frames give 0.5 s, 5 frames at scale 0 add nothing, and one
// at scale 2 adds 0.5. A source held this way still counts as playing, unlike a paused one.
TEST_F(AudioSourceTest, HoldsWhileTheTimeScaleIsZero) {
  source->SetClip(ClipOf(4));
  source->Play();
  StepQuarters(2);
  Time::SetTimeScale(0);
  StepQuarters(5);
  EXPECT_FLOAT_EQ(source->Time(), 0.5f);
  EXPECT_TRUE(source->IsPlaying());
  Time::SetTimeScale(2);
  StepQuarters();
  EXPECT_FLOAT_EQ(source->Time(), 1.0f);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndUnPauseGoesOn) {
  source->SetClip(ClipOf(4));
  source->Play();
  StepQuarters(2);
  source->Pause();
  StepQuarters(3);
  // A paused source reports false here, so code that waits for a sound to end must also ask
  // IsPaused.
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(source->IsPaused());
  EXPECT_FLOAT_EQ(source->Time(), 0.5f);
  source->UnPause();
  StepQuarters();
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_FLOAT_EQ(source->Time(), 0.75f);
}

// A pause with nothing playing is not remembered, so it cannot hold back the Play that follows.
TEST_F(AudioSourceTest, PauseOnASilentSourceDoesNothing) {
  source->SetClip(ClipOf(4));
  source->Pause();
  EXPECT_FALSE(source->IsPaused());
  source->Play();
  StepQuarters();
  EXPECT_FLOAT_EQ(source->Time(), 0.25f);
}

// Stop ends the clip and every one-shot, though 1.5 s of the one-shot were left.
TEST_F(AudioSourceTest, StopRewindsAndSilencesOneShots) {
  source->SetClip(ClipOf(4));
  source->Play();
  source->PlayOneShot(ClipOf(2));
  StepQuarters(2);
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FLOAT_EQ(source->Time(), 0);
  EXPECT_TRUE(source->OneShots().empty());
}

TEST_F(AudioSourceTest, PlayStartsWhereSetTimePutIt) {
  source->SetClip(ClipOf(4));
  // A position set on a silent source is kept as the starting point of the next Play.
  source->SetTime(1.5f);
  source->Play();
  StepQuarters();
  EXPECT_FLOAT_EQ(source->Time(), 1.75f);
}

TEST_F(AudioSourceTest, PlayOnAPlayingSourceRestartsUnlessTheTimeWasJustSet) {
  source->SetClip(ClipOf(4));
  source->Play();
  StepQuarters(4);
  // One second into a 4 s clip, Play goes back to 0. Further down the same call follows SetTime
  // and keeps the 3 s, so the order there, first the time and then Play, matters.
  source->Play();
  EXPECT_FLOAT_EQ(source->Time(), 0);
  StepQuarters(2);
  // A hand-over to another position: set the time, then play.
  source->SetTime(3);
  source->Play();
  EXPECT_FLOAT_EQ(source->Time(), 3);
  StepQuarters();
  EXPECT_FLOAT_EQ(source->Time(), 3.25f);
}

// Without a clip there is no length to clamp to, and the call leaves the position at 0. With one,
// the time is held between 0 and the clip's length.
TEST_F(AudioSourceTest, SetTimeIsClampedToTheClipAndNeedsOne) {
  source->SetTime(1);
  EXPECT_FLOAT_EQ(source->Time(), 0);
  source->SetClip(ClipOf(2));
  source->SetTime(5);
  EXPECT_FLOAT_EQ(source->Time(), 2);
  source->SetTime(-1);
  EXPECT_FLOAT_EQ(source->Time(), 0);
}

TEST_F(AudioSourceTest, SetTimeOnAPlayingSourceSeeks) {
  source->SetClip(ClipOf(4));
  source->Play();
  StepQuarters();
  std::uint64_t serial = source->PositionSerial();
  source->SetTime(2);
  // A seek changes the serial, so a reader of the position can tell a jump from ordinary progress.
  EXPECT_NE(source->PositionSerial(), serial);
  StepQuarters();
  EXPECT_FLOAT_EQ(source->Time(), 2.25f);
}

TEST_F(AudioSourceTest, ANewClipStopsTheOldOneButNotTheOneShots) {
  source->SetClip(ClipOf(4, "old"));
  source->Play();
  source->PlayOneShot(ClipOf(2, "shot"));
  StepQuarters(2);
  auto same = source->Clip();
  // Setting the clip that is already there changes nothing, and it plays on. Only a different clip
  // stops it and rewinds.
  source->SetClip(same);
  EXPECT_TRUE(source->IsClipPlaying());
  source->SetClip(ClipOf(4, "new"));
  EXPECT_FALSE(source->IsClipPlaying());
  EXPECT_FLOAT_EQ(source->Time(), 0);
  ASSERT_EQ(source->OneShots().size(), 1u);
  // The one-shot still has 1.5 s to go, and IsPlaying counts one-shots while IsClipPlaying looks
  // at the clip alone.
  EXPECT_TRUE(source->IsPlaying());
}

// This is silent by design of the check: no warning is logged, whereas PlayOneShot with a null
// clip does log one.
TEST_F(AudioSourceTest, PlayWithoutAClipDoesNothing) {
  source->Play();
  StepQuarters();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(log->Entries().empty());
}

// Each one-shot keeps its own clip, volume, position and id, and leaves the list in the frame in
// which it reaches its end.
TEST_F(AudioSourceTest, OneShotsOverlapEachOnItsOwnPosition) {
  auto shortShot = ClipOf(0.5f, "short");
  auto longShot = ClipOf(1, "long");
  source->SetLoop(true);  // one-shots never loop
  source->PlayOneShot(shortShot, 0.5f);
  StepQuarters();
  source->PlayOneShot(longShot);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_FALSE(source->IsClipPlaying());

  ASSERT_EQ(source->OneShots().size(), 2u);
  EXPECT_EQ(source->OneShots()[0].clip, shortShot);
  EXPECT_FLOAT_EQ(source->OneShots()[0].volumeScale, 0.5f);
  EXPECT_FLOAT_EQ(source->OneShots()[0].time, 0.25f);
  EXPECT_FLOAT_EQ(source->OneShots()[1].time, 0);
  EXPECT_NE(source->OneShots()[0].id, source->OneShots()[1].id);

  // The short shot goes from 0.25 to 0.5 s, its full length, and is removed; the long one moves up
  // to index 0.
  StepQuarters();  // the short one reaches its end
  ASSERT_EQ(source->OneShots().size(), 1u);
  EXPECT_EQ(source->OneShots()[0].clip, longShot);
  EXPECT_FLOAT_EQ(source->OneShots()[0].time, 0.25f);

  // 0.25 + 3 * 0.25 = 1 s, the long one's end, and with the list empty the source falls silent.
  StepQuarters(3);
  EXPECT_TRUE(source->OneShots().empty());
  EXPECT_FALSE(source->IsPlaying());
}

// Pitch and pause belong to the source and so govern its one-shots: one frame at pitch 2 moves
// them 0.5 s. While paused they stay in the list, but IsPlaying is false.
TEST_F(AudioSourceTest, OneShotsFollowPitchAndPause) {
  source->SetPitch(2);
  source->PlayOneShot(ClipOf(4));
  StepQuarters();
  EXPECT_FLOAT_EQ(source->OneShots()[0].time, 0.5f);
  source->Pause();
  StepQuarters(2);
  EXPECT_FLOAT_EQ(source->OneShots()[0].time, 0.5f);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, AOneShotWithoutAClipIsACallersMistake) {
  source->PlayOneShot(nullptr);
  EXPECT_TRUE(source->OneShots().empty());
  EXPECT_EQ(log->Count(LogLevel::Warning), 1u);
}

// Switching the object off stops and rewinds instead of pausing. Switching it on starts the clip
// from 0, because playing on awake is on unless it is turned off.
TEST_F(AudioSourceTest, DisablingStopsAndEnablingPlaysOnAwake) {
  source->SetClip(ClipOf(4));
  source->Play();
  StepQuarters(2);
  object->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FLOAT_EQ(source->Time(), 0);
  object->SetActive(true);
  EXPECT_TRUE(source->IsPlaying());
  source->SetPlayOnAwake(false);
  // Switching the component alone off and on goes through the same steps as the whole object, so
  // now nothing starts.
  source->SetEnabled(false);
  source->SetEnabled(true);
  EXPECT_FALSE(source->IsPlaying());
}

// A value out of range is moved to the nearest limit and not refused, so a caller may pass a
// computed volume as it is.
TEST_F(AudioSourceTest, SettingsAreClampedToTheirRanges) {
  source->SetVolume(1.5f);
  EXPECT_FLOAT_EQ(source->Volume(), 1);
  source->SetVolume(-0.5f);
  EXPECT_FLOAT_EQ(source->Volume(), 0);
  source->SetPitch(-1);
  EXPECT_FLOAT_EQ(source->Pitch(), 0);
  source->SetSpatialBlend(2);
  EXPECT_FLOAT_EQ(source->SpatialBlend(), 1);
  source->SetMinDistance(-3);
  EXPECT_FLOAT_EQ(source->MinDistance(), 0);
}

TEST_F(AudioSourceTest, EveryLiveSourceIsListedForTheMixer) {
  auto* second = SceneObject::Create("second")->AddComponent<AudioSource>();
  auto all = AudioSource::All();
  EXPECT_NE(std::find(all.begin(), all.end(), source), all.end());
  EXPECT_NE(std::find(all.begin(), all.end(), second), all.end());
  EXPECT_NE(source->Id(), second->Id());
  // Destroys the component together with its owner. From here on second is only an address to
  // compare and must not be followed, and the list has to be fetched again.
  DestroyImmediate(second->Owner());
  all = AudioSource::All();
  EXPECT_EQ(std::find(all.begin(), all.end(), second), all.end());
}

// Each field is given a value that the test reads back through its getter, so a field name that no
// longer matches shows here.
TEST_F(AudioSourceTest, ATemplateSetsTheSettingsAndTheClipByPath) {
  auto tmpl = Template::ParseText(R"({"name": "Horn", "components": [{"type": "AudioSource", "fields": {
      "clip": "07. Sound/Click_4", "loop": true, "volume": 0.5, "pitch": 1.5, "mute": true,
      "playOnAwake": false, "spatialBlend": 1, "minDistance": 2, "maxDistance": 20}}]})",
                                  "Horn.json");
  ASSERT_TRUE(tmpl.has_value());
  SceneObject* horn = tmpl->Instantiate();
  auto* made = horn->GetComponent<AudioSource>();
  ASSERT_NE(made, nullptr);
  ASSERT_NE(made->Clip(), nullptr);
  EXPECT_EQ(made->ClipPath(), "07. Sound/Click_4");
  EXPECT_TRUE(made->Loop());
  EXPECT_FLOAT_EQ(made->Volume(), 0.5f);
  EXPECT_FLOAT_EQ(made->Pitch(), 1.5f);
  EXPECT_TRUE(made->Mute());
  EXPECT_FALSE(made->PlayOnAwake());
  // The clip is set, so only playOnAwake being false keeps the source quiet.
  EXPECT_FALSE(made->IsPlaying());
  EXPECT_FLOAT_EQ(made->SpatialBlend(), 1);
  EXPECT_FLOAT_EQ(made->MinDistance(), 2);
  EXPECT_FLOAT_EQ(made->MaxDistance(), 20);
  EXPECT_TRUE(log->Entries().empty());
}

TEST_F(AudioSourceTest, ATemplateSourceWithAClipPlaysOnAwake) {
  auto tmpl = Template::ParseText(
      R"({"name": "Jukebox", "components": [{"type": "AudioSource", "fields": {"clip": "07. Sound/Click_4"}}]})",
      "Jukebox.json");
  ASSERT_TRUE(tmpl.has_value());
  auto* made = tmpl->Instantiate()->GetComponent<AudioSource>();
  ASSERT_NE(made, nullptr);
  // No step has run, so the clip was already in place when the new source woke. If the fields were
  // filled in after that, the source would have had nothing to start.
  EXPECT_TRUE(made->IsPlaying());
  EXPECT_FLOAT_EQ(made->Time(), 0);
}

} // namespace
