// The sound manager against real clips in a temporary resource store; the
// assertions read the six engine audio sources as they advance, a quarter
// second per frame so that volumes and positions are exact.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioClipWriter.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ToneGenerator.h"
#include "engine/resources/Resources.h"
#include "framework/asset/HAssetManager.h"
#include "framework/schedule/HEngineBase.h"
#include "framework/sound/HSoundManager.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

using namespace Corvel;
using namespace Halvorn;
using namespace ZarvoTest;

namespace {

constexpr float kFrame = 0.25f;

class HSoundManagerTest : public WorldFixture {
protected:
  // The store root is set and the clips are written before the manager exists, because the manager
  // looks for its preloaded music while it is being created. A file written later would miss that
  // moment.
  HSoundManagerTest() {
    Resources::SetRoot(folder.Path());
    WriteClip("MusicA", 4.0f);
    WriteClip("MusicB", 4.0f);
    WriteClip("Click", 0.5f);
    WriteClip("Drop", 0.75f);
    WriteClip("Env/Wind", 1.0f);
    WriteClip("Env/Bird", 1.0f);
    CreateManager();
  }
  // These settings are static and outlive the test. Without the reset, a test that switches the
  // sound off or calls UseStoreForAsyncEffects would change the starting state of the tests after
  // it in the same process.
  ~HSoundManagerTest() override {
    HEngineBase::Sound = true;
    HSoundManager::EffectBasePath = ".";
    HAssetManager::SetDefaultAssetType(eAssetType::AddressableAsset);
    Resources::SetRoot({});
  }

  // A tone of `seconds` at "07. Sound/<name>.wav".
  void WriteClip(const std::string& name, float seconds) {
    // A name may hold a folder: "Env/Wind" becomes "07. Sound/Env/Wind.wav", which is why the
    // parent path is created first. The tone is named after the stem alone, "Wind".
    std::filesystem::path file = folder.Path() / "07. Sound" / (name + ".wav");
    std::filesystem::create_directories(file.parent_path());
    auto tone = ToneGenerator::Sine(file.stem().string(), 440, seconds, 8000);
    // Write returns an optional error, so an empty result means success. ASSERT_FALSE returns from
    // this helper only; the test that called it runs on.
    ASSERT_FALSE(AudioClipWriter::Write(*tone, file, AudioFileFormat::Wav16).has_value());
  }
  void RemoveClip(const std::string& name) {
    std::filesystem::remove(folder.Path() / "07. Sound" / (name + ".wav"));
    // Deleting the file is not enough while the resource cache may still hold its clip. With both
    // gone, whatever still plays must come from the manager's own references.
    Resources::ClearCache();
  }

  // Can be called again within a test, after the old manager's object is destroyed, to repeat
  // creation with other files on disk. The sources are told apart by component order alone, so a
  // change in the order in which the manager adds them would silently swap these pointers.
  void CreateManager() {
    manager = SceneObject::Create("SoundManager")->AddComponent<HSoundManager>();
    std::vector<AudioSource*> sources = manager->GetComponents<AudioSource>();
    // Guards the indexing below: with fewer than six sources it would read past the end of the
    // vector.
    ASSERT_EQ(sources.size(), 6u);
    bgm = sources[0];
    env = sources[1];
    env2 = sources[2];
    env3 = sources[3];
    bgm2 = sources[4];
    effect = sources[5];
  }
  void Frames(int count) { world->StepFrames(count, kFrame); }
  // A source without a clip gives an empty name, so tests can compare names without checking for
  // null first.
  static std::string ClipName(const AudioSource* source) { return source->Clip() ? source->Clip()->Name() : ""; }
  // Asynchronous effects through the store, as a game that wants them sets up.
  void UseStoreForAsyncEffects() {
    // Both settings are needed together: the base path leads to the folder WriteClip fills, and
    // the asset type sends the request to the resource store. The destructor puts both back.
    HSoundManager::EffectBasePath = "07. Sound";
    HAssetManager::SetDefaultAssetType(eAssetType::CorvelResources);
  }

  TempFolder folder;
  // The scene owns the manager and its sources; these are plain pointers. After DestroyImmediate
  // on the manager's object they dangle until CreateManager fills them again.
  HSoundManager* manager = nullptr;
  AudioSource* bgm = nullptr;
  AudioSource* env = nullptr;
  AudioSource* env2 = nullptr;
  AudioSource* env3 = nullptr;
  AudioSource* bgm2 = nullptr;
  AudioSource* effect = nullptr;
};

// ----- creation

TEST_F(HSoundManagerTest, CreationSetsTheInstanceAndSixSilentSources) {
  EXPECT_EQ(HSoundManager::Instance(), manager);
  for (AudioSource* source : manager->GetComponents<AudioSource>()) {
    EXPECT_EQ(source->Clip(), nullptr);
    EXPECT_FALSE(source->IsPlaying());
  }
  // The two preloaded music names are absent here: nothing to say about it.
  EXPECT_TRUE(log->Entries().empty());
}

TEST_F(HSoundManagerTest, PreloadedMusicPlaysAfterItsFileIsGone) {
  // The music has to be on disk before a manager is created, so the fixture's manager, made
  // without it, is replaced by a new one.
  WriteClip("MainBGM", 2.0f);
  DestroyImmediate(manager->Owner());
  CreateManager();
  RemoveClip("MainBGM");
  // MusicA serves as the control. It was on disk at creation too but is not a preloaded name, so
  // with its file gone it cannot start, and MainBGM stays on the source.
  RemoveClip("MusicA");
  manager->PlayBGM("MainBGM");
  EXPECT_EQ(ClipName(bgm), "MainBGM");
  manager->PlayBGM("MusicA");
  EXPECT_EQ(ClipName(bgm), "MainBGM") << "MusicA was never loaded and its file is gone";
}

// ----- music

TEST_F(HSoundManagerTest, PlayBGMLoopsTheMusicAtTheMasterVolume) {
  manager->PlayBGM("MusicA");
  EXPECT_EQ(ClipName(bgm), "MusicA");
  EXPECT_TRUE(bgm->Loop());
  EXPECT_FLOAT_EQ(bgm->Volume(), 1);
  EXPECT_EQ(manager->PrevBgmName(), "MusicA");
  Frames(17);  // 4.25 s into a 4 s loop
  EXPECT_TRUE(bgm->IsPlaying());
  EXPECT_FLOAT_EQ(bgm->Time(), 0.25f);
  EXPECT_FALSE(bgm2->IsPlaying());
}

TEST_F(HSoundManagerTest, MusicWithoutLoopEndsWithItsClip) {
  manager->PlayBGM("MusicA", HSoundManager::BgmLoop::No);
  // 16 × 0.25 s is exactly the 4 s of the clip, and reaching the end already counts as stopped.
  // The name is still remembered afterwards, unlike after StopBGM.
  Frames(16);
  EXPECT_FALSE(bgm->IsPlaying());
  EXPECT_EQ(manager->PrevBgmName(), "MusicA");
}

TEST_F(HSoundManagerTest, TheSameMusicAgainGoesOnUntilItWasStopped) {
  manager->PlayBGM("MusicA");
  Frames(2);
  manager->PlayBGM("MusicA");
  // Two frames gave 0.5 s. A restart would have put the time back to 0, so the second request was
  // ignored.
  EXPECT_FLOAT_EQ(bgm->Time(), 0.5f);
  manager->StopBGM();
  EXPECT_FALSE(bgm->IsPlaying());
  EXPECT_EQ(manager->PrevBgmName(), "");
  // One entry in all: starting the music twice logged nothing, and the stop logged its own name.
  ASSERT_EQ(log->Entries().size(), 1u);
  EXPECT_EQ(log->Entries()[0].level, LogLevel::Info);
  EXPECT_EQ(log->Entries()[0].message, "StopBGM");
  // StopBGM emptied the remembered name, so the same music now counts as new. One frame later the
  // time is 0.25 s; resuming from 0.5 s would have given 0.75 s.
  manager->PlayBGM("MusicA");
  EXPECT_TRUE(bgm->IsPlaying());
  Frames(1);
  EXPECT_FLOAT_EQ(bgm->Time(), 0.25f);
}

TEST_F(HSoundManagerTest, MissingMusicLeavesTheCurrentOnePlaying) {
  manager->PlayBGM("MusicA");
  Frames(2);
  manager->PlayBGM("Nothing");
  // The fading form is tried as well, because it moves the current music to the second source. The
  // clip must be found missing before that happens, which the untouched volume and the empty
  // second source confirm.
  manager->PlayBGM("Nothing", HSoundManager::BgmLoop::Yes, HSoundManager::BgmFade::Yes);
  EXPECT_EQ(ClipName(bgm), "MusicA");
  EXPECT_TRUE(bgm->IsPlaying());
  EXPECT_FLOAT_EQ(bgm->Time(), 0.5f);
  EXPECT_FLOAT_EQ(bgm->Volume(), 1);
  EXPECT_EQ(manager->PrevBgmName(), "MusicA");
  EXPECT_FALSE(manager->IsFadingBGM());
  EXPECT_EQ(bgm2->Clip(), nullptr);
  EXPECT_TRUE(log->Entries().empty());
}

TEST_F(HSoundManagerTest, SetBGMPitchSpeedsTheMusicUp) {
  manager->PlayBGM("MusicA");
  manager->SetBGMPitch(2);
  Frames(2);
  EXPECT_FLOAT_EQ(bgm->Pitch(), 2);
  // Two frames are 0.5 s of game time; at double pitch the clip advances 1.0 s.
  EXPECT_FLOAT_EQ(bgm->Time(), 1.0f);
}

// ----- cross-fades

struct FadeFrame {
  // One row holds the state after one more frame: the new music on the first source, the old music
  // on the second.
  float newVolume;
  float oldVolume;
  // Stands for two checks, the manager's own flag and whether the second source still plays, since
  // both must end in the same frame.
  bool fading;
};

struct FadeCase {
  const char* name;
  float master;
  // The number of rows decides how many frames the test steps, so the last row has to be the one
  // in which the fade ends.
  std::vector<FadeFrame> frames;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of its raw bytes.
void PrintTo(const FadeCase& c, std::ostream* os) { *os << c.name; }

class HSoundManagerFadeTest : public HSoundManagerTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(HSoundManagerFadeTest, VolumesFrameByFrame) {
  const FadeCase& c = GetParam();
  // Set before any music starts, so that MusicA is already at the master volume when the fade
  // takes over from it.
  manager->Set_volume(c.master);
  manager->PlayBGM("MusicA");
  Frames(2);
  manager->PlayBGM("MusicB", HSoundManager::BgmLoop::Yes, HSoundManager::BgmFade::Yes);

  // The old music goes on on the second source from where it was.
  EXPECT_EQ(ClipName(bgm), "MusicB");
  // The new music starts at 0.1 whatever the master is, not at silence. One step of 0.125 later it
  // reads 0.225, the first row of both cases.
  EXPECT_FLOAT_EQ(bgm->Volume(), 0.1f);
  EXPECT_EQ(ClipName(bgm2), "MusicA");
  EXPECT_FLOAT_EQ(bgm2->Volume(), c.master);
  EXPECT_FLOAT_EQ(bgm2->Time(), 0.5f);
  EXPECT_TRUE(bgm2->IsPlaying());

  // With full volume the seventh step gives 0.975, still below 1, so an eighth is needed. With
  // half volume the third gives 0.475 and the fourth 0.6, which passes 0.5 and ends the fade
  // there. The old music falls by the same 0.125 per step and reaches 0 no later than that.
  for (std::size_t i = 0; i < c.frames.size(); ++i) {
    Frames(1);
    const FadeFrame& want = c.frames[i];
    // A tolerance is used because 0.1 has no exact binary form and the volume is built up step by
    // step; the times below need none.
    EXPECT_NEAR(bgm->Volume(), want.newVolume, 1e-5f) << "frame " << i + 1;
    EXPECT_NEAR(bgm2->Volume(), want.oldVolume, 1e-5f) << "frame " << i + 1;
    EXPECT_EQ(manager->IsFadingBGM(), want.fading) << "frame " << i + 1;
    EXPECT_EQ(bgm2->IsPlaying(), want.fading) << "frame " << i + 1;
    // The old music's position matters only while it sounds; in the last row its source has been
    // stopped.
    if (want.fading) {
      EXPECT_FLOAT_EQ(bgm2->Time(), 0.5f + kFrame * static_cast<float>(i + 1)) << "frame " << i + 1;
    }
  }
  EXPECT_TRUE(bgm->IsPlaying());
  // The new music ran from 0 during the whole fade: 8 frames give 2 s, 4 frames give 1 s.
  EXPECT_FLOAT_EQ(bgm->Time(), kFrame * static_cast<float>(c.frames.size()));
}

// 0.5 volume units per second: 0.125 per frame of a quarter second. The fade
// ends in the frame the new music reaches the master volume, even when that
// step took it past it.
INSTANTIATE_TEST_SUITE_P(
    Masters, HSoundManagerFadeTest,
    ::testing::Values(FadeCase{"full_volume",
                               1.0f,
                               {{0.225f, 0.875f, true},
                                {0.35f, 0.75f, true},
                                {0.475f, 0.625f, true},
                                {0.6f, 0.5f, true},
                                {0.725f, 0.375f, true},
                                {0.85f, 0.25f, true},
                                {0.975f, 0.125f, true},
                                {1.0f, 0.0f, false}}},
                      FadeCase{"half_volume",
                               0.5f,
                               {{0.225f, 0.375f, true},
                                {0.35f, 0.25f, true},
                                {0.475f, 0.125f, true},
                                {0.6f, 0.0f, false}}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(HSoundManagerTest, MasterVolumeSkipsTheMusicFadingOut) {
  manager->PlayBGM("MusicA");
  manager->PlayBGM("MusicB", HSoundManager::BgmLoop::Yes, HSoundManager::BgmFade::Yes);
  Frames(1);
  // The change comes in the middle of a fade. The rising music jumps from 0.225 to 0.3 at once,
  // while the falling one keeps the 0.875 it had after one step (1 - 0.125), since raising or
  // cutting it here would break its way down.
  manager->Set_volume(0.3f);
  for (AudioSource* source : {bgm, env, env2, env3, effect}) {
    EXPECT_FLOAT_EQ(source->Volume(), 0.3f);
  }
  EXPECT_FLOAT_EQ(bgm2->Volume(), 0.875f);
  EXPECT_FLOAT_EQ(manager->_volume(), 0.3f);
}

// ----- music and effect volumes

struct SplitCase {
  const char* name;
  // These go to the setters as they stand and may lie outside 0 to 1, so that clamping is covered
  // as well.
  float master, music, effects;
  // What the sources read after music, the wind at half and a click at half.
  float bgm, wind, click;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class HSoundManagerSplitTest : public HSoundManagerTest, public ::testing::WithParamInterface<SplitCase> {};

// A source's volume is the master times its group's volume times the scale of the call. With
// master 0.5, music 0.6 and effects 0.4, the music reads 0.3, the wind at half 0.15 and the click
// at half 0.5 × 0.4 × 0.5 = 0.1.
TEST_P(HSoundManagerSplitTest, MusicAndAmbienceFollowTheMusicVolumeAndEffectsTheirOwn) {
  const SplitCase& c = GetParam();
  // All three volumes are set before anything plays, so the test reads what the play calls
  // compute. EachVolumeReachesOnlyItsOwnSourcesAtOnce covers sources that already have a volume.
  manager->Set_volume(c.master);
  manager->SetMusicVolume(c.music);
  manager->SetEffectVolume(c.effects);
  manager->PlayBGM("MusicA");
  manager->PlayEnvBGM("Wind", 0.5f);
  manager->PlayEffectSync("Click", 0.5f);
  EXPECT_FLOAT_EQ(bgm->Volume(), c.bgm);
  EXPECT_FLOAT_EQ(env->Volume(), c.wind);
  EXPECT_FLOAT_EQ(effect->Volume(), c.click);
  ASSERT_EQ(effect->OneShots().size(), 1u);
  EXPECT_FLOAT_EQ(effect->OneShots()[0].volumeScale, c.click);
}

// In the last case music 2 counts as 1 and effects -1 as 0, hence 1 for the music, 0.5 for the
// wind and 0 for the click.
INSTANTIATE_TEST_SUITE_P(
    Volumes, HSoundManagerSplitTest,
    ::testing::Values(SplitCase{"both_full_leave_the_master_alone", 0.8f, 1.0f, 1.0f, 0.8f, 0.4f, 0.4f},
                      SplitCase{"quiet_music_loud_effects", 1.0f, 0.5f, 1.0f, 0.5f, 0.25f, 0.5f},
                      SplitCase{"music_off_effects_on", 1.0f, 0.0f, 0.5f, 0.0f, 0.0f, 0.25f},
                      SplitCase{"both_under_half_the_master", 0.5f, 0.6f, 0.4f, 0.3f, 0.15f, 0.1f},
                      SplitCase{"out_of_range_is_clamped", 1.0f, 2.0f, -1.0f, 1.0f, 0.5f, 0.0f}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(HSoundManagerTest, EachVolumeReachesOnlyItsOwnSourcesAtOnce) {
  manager->PlayBGM("MusicA");
  manager->PlayBGM("MusicB", HSoundManager::BgmLoop::Yes, HSoundManager::BgmFade::Yes);
  Frames(1);
  manager->SetMusicVolume(0.4f);
  // The second source is left out on purpose: it is fading out and keeps its 0.875, checked below.
  for (AudioSource* source : {bgm, env, env2, env3}) EXPECT_FLOAT_EQ(source->Volume(), 0.4f);
  EXPECT_FLOAT_EQ(effect->Volume(), 1.0f);
  EXPECT_FLOAT_EQ(bgm2->Volume(), 0.875f);
  manager->SetEffectVolume(0.7f);
  EXPECT_FLOAT_EQ(effect->Volume(), 0.7f);
  EXPECT_FLOAT_EQ(bgm->Volume(), 0.4f);
  // The three volumes are stored apart and multiplied anew: 0.5 × 0.4 = 0.2 for the music and 0.5
  // × 0.7 = 0.35 for the effects. The getters still return 0.4 and 0.7, not the products.
  manager->Set_volume(0.5f);
  EXPECT_FLOAT_EQ(bgm->Volume(), 0.2f);
  EXPECT_FLOAT_EQ(effect->Volume(), 0.35f);
  EXPECT_FLOAT_EQ(manager->MusicVolume(), 0.4f);
  EXPECT_FLOAT_EQ(manager->EffectVolume(), 0.7f);
}

// The new music rises to master × music volume: 0.5 here, reached in the
// fourth quarter-second frame as with a master volume of 0.5.
TEST_F(HSoundManagerTest, ACrossFadeRisesToTheMusicVolume) {
  manager->SetMusicVolume(0.5f);
  manager->PlayBGM("MusicA");
  manager->PlayBGM("MusicB", HSoundManager::BgmLoop::Yes, HSoundManager::BgmFade::Yes);
  Frames(3);
  // 0.1 + 3 × 0.125 = 0.475 is still under 0.5. The fourth step reaches 0.6 and ends the fade; if
  // the target were the master volume of 1, it would go on for eight.
  EXPECT_NEAR(bgm->Volume(), 0.475f, 1e-5f);
  EXPECT_TRUE(manager->IsFadingBGM());
  Frames(1);
  EXPECT_FALSE(manager->IsFadingBGM());
  EXPECT_FALSE(bgm2->IsPlaying());
}

TEST_F(HSoundManagerTest, WithoutFadeTheOldMusicJustStops) {
  manager->PlayBGM("MusicA");
  Frames(2);
  manager->PlayBGM("MusicB");
  EXPECT_EQ(ClipName(bgm), "MusicB");
  EXPECT_FLOAT_EQ(bgm->Volume(), 1);
  // No frame has run since the call, so the swap is complete when PlayBGM returns.
  EXPECT_FLOAT_EQ(bgm->Time(), 0);
  EXPECT_FALSE(bgm2->IsPlaying());
  EXPECT_FALSE(manager->IsFadingBGM());
}

// ----- sound switched off

TEST_F(HSoundManagerTest, WithSoundOffNothingPlaysButStopsWork) {
  // Started while the sound is still on, to show that the switch blocks new sounds but leaves the
  // one already playing to StopBGM.
  manager->PlayBGM("MusicA");
  HEngineBase::Sound = false;
  manager->PlayBGM("MusicB");
  EXPECT_EQ(manager->PlayEffectSync("Click"), nullptr);
  EXPECT_EQ(manager->PlayEnvBGM("Wind"), nullptr);
  EXPECT_EQ(manager->PlayEnvBGM3("Bird", 4), nullptr);
  auto later = manager->PlayEffectAsync("Click");
  // Done without a single frame: with the sound off no load is begun.
  ASSERT_TRUE(later.IsDone());
  EXPECT_EQ(later.Result(), nullptr);
  EXPECT_EQ(ClipName(bgm), "MusicA");
  EXPECT_TRUE(effect->OneShots().empty());
  EXPECT_EQ(env->Clip(), nullptr);
  // The repeating sound is not remembered either, so there is no name left to start after its
  // interval.
  EXPECT_FALSE(manager->EnvSoundName().has_value());
  manager->StopBGM();
  EXPECT_FALSE(bgm->IsPlaying());
}

// ----- ambient sounds

TEST_F(HSoundManagerTest, AmbientSoundsLoopOnTheirOwnSources) {
  auto wind = manager->PlayEnvBGM("Wind", 0.5f);
  auto bird = manager->PlayEnvBGM2("Bird");
  ASSERT_NE(wind, nullptr);
  ASSERT_NE(bird, nullptr);
  EXPECT_EQ(env->Clip(), wind);
  EXPECT_TRUE(env->Loop());
  EXPECT_FLOAT_EQ(env->Volume(), 0.5f);
  EXPECT_EQ(env2->Clip(), bird);
  EXPECT_TRUE(env2->Loop());
  // Five frames are 1.25 s in a loop of 1 s, which leaves the position at 0.25 s.
  Frames(5);
  EXPECT_TRUE(env->IsPlaying());
  EXPECT_FLOAT_EQ(env->Time(), 0.25f);
  // Cached by name: one load message per name.
  manager->PlayEnvBGM("Wind");
  std::vector<std::string> messages;
  for (const auto& entry : log->Entries()) messages.push_back(entry.message);
  EXPECT_EQ(messages, (std::vector<std::string>{"Load EnvSound:Wind", "Load EnvSound:Bird"}));
}

TEST_F(HSoundManagerTest, AMissingAmbientSoundChangesNothingAndIsNotRemembered) {
  manager->PlayEnvBGM("Wind");
  EXPECT_EQ(manager->PlayEnvBGM("Rain"), nullptr);
  EXPECT_EQ(ClipName(env), "Wind");
  EXPECT_TRUE(env->IsPlaying());
  // The one entry is the load message for Wind; a missing sound logs nothing.
  EXPECT_EQ(log->Entries().size(), 1u);
  // Once its file exists the same name plays, so a failed lookup is not kept.
  // AFailedAsynchronousLoadSilencesTheNameForGood shows the opposite rule for asynchronous
  // effects.
  WriteClip("Env/Rain", 1.0f);
  EXPECT_NE(manager->PlayEnvBGM("Rain"), nullptr);
  EXPECT_EQ(ClipName(env), "Rain");
}

TEST_F(HSoundManagerTest, TheThirdAmbientSoundStartsAgainAfterItsInterval) {
  manager->PlayEnvBGM3("Wind", 4, 0.5f);
  EXPECT_FALSE(env3->Loop());
  EXPECT_FLOAT_EQ(env3->Volume(), 0.5f);
  EXPECT_EQ(manager->EnvSoundName(), "Wind");
  // More than 4 s of game time since the last start: frames 17 (4.25 s) and
  // 34 (8.5 s). The 1 s clip is silent in between.
  std::vector<int> starts;
  // The interval must be exceeded, not just reached: frame 16 is at exactly 4 s and starts
  // nothing, frame 17 does. Counting again from 17, frame 33 is at 4 s and frame 34 is the next
  // start.
  for (int frame = 1; frame <= 40; ++frame) {
    Frames(1);
    // A time of 0 while playing marks the frame of the start itself, since a source that ran
    // through a frame has already moved on.
    if (env3->IsPlaying() && env3->Time() == 0) starts.push_back(frame);
    if (frame == 10) {
      EXPECT_FALSE(env3->IsPlaying());
    }
  }
  EXPECT_EQ(starts, (std::vector<int>{17, 34}));
  // Repeats play at the master volume, not at the first call's scale.
  EXPECT_FLOAT_EQ(env3->Volume(), 1);

  manager->StopEnvBGM();
  EXPECT_FALSE(manager->EnvSoundName().has_value());
  // Ten more seconds are room for two further starts, so silence here means the repeat has really
  // ended.
  Frames(40);
  EXPECT_FALSE(env3->IsPlaying());
}

// ----- effects

TEST_F(HSoundManagerTest, EffectsOverlapAsOneShotsOnOneSource) {
  auto click = manager->PlayEffectSync("Click", 0.5f);
  ASSERT_NE(click, nullptr);
  EXPECT_FLOAT_EQ(effect->Volume(), 0.5f);
  EXPECT_FALSE(effect->Loop());
  Frames(1);
  // The last argument of -1 turns on the source's loop flag. The flag belongs to the source shared
  // by the effects, not to this one-shot, which still ends with its clip.
  auto drop = manager->PlayEffectSync("Drop", 1.0f, -1);
  EXPECT_TRUE(effect->Loop());
  ASSERT_EQ(effect->OneShots().size(), 2u);
  EXPECT_EQ(effect->OneShots()[0].clip, click);
  EXPECT_FLOAT_EQ(effect->OneShots()[0].volumeScale, 0.5f);
  EXPECT_FLOAT_EQ(effect->OneShots()[0].time, 0.25f);
  EXPECT_EQ(effect->OneShots()[1].clip, drop);
  EXPECT_FLOAT_EQ(effect->OneShots()[1].time, 0);
  // Each ends with its own clip, looping or not.
  Frames(1);
  // Click has now run its 0.5 s and is gone. Drop has run 0.25 s of 0.75 s and needs the two
  // frames below.
  ASSERT_EQ(effect->OneShots().size(), 1u);
  EXPECT_EQ(effect->OneShots()[0].clip, drop);
  Frames(2);
  EXPECT_TRUE(effect->OneShots().empty());
}

TEST_F(HSoundManagerTest, AMissingEffectChangesNothing) {
  manager->PlayEffectSync("Click", 0.5f);
  // Asks for full volume and looping, so a call that changed the source before finding the clip
  // missing would show up in the two checks that follow.
  EXPECT_EQ(manager->PlayEffectSync("Nothing", 1.0f, -1), nullptr);
  EXPECT_FLOAT_EQ(effect->Volume(), 0.5f);
  EXPECT_FALSE(effect->Loop());
  EXPECT_EQ(effect->OneShots().size(), 1u);
  EXPECT_TRUE(log->Entries().empty());
}

TEST_F(HSoundManagerTest, AnAsynchronousEffectPlaysWhenItsClipArrives) {
  UseStoreForAsyncEffects();
  auto first = manager->PlayEffectAsync("Click", 0.5f);
  // While it loads, the name's entry is empty: other requests find nothing.
  auto during = manager->PlayEffectAsync("Click");
  // The second request neither waits for the first load nor starts its own: it is done at once,
  // with nothing. The synchronous path reads the same entry and gives up in the same way.
  ASSERT_TRUE(during.IsDone());
  EXPECT_EQ(during.Result(), nullptr);
  EXPECT_EQ(manager->PlayEffectSync("Click"), nullptr);
  EXPECT_FALSE(first.IsDone());
  EXPECT_TRUE(effect->OneShots().empty());

  Step();
  ASSERT_TRUE(first.IsDone());
  ASSERT_NE(first.Result(), nullptr);
  // Only the first request sounds. The two that came during the load were dropped, not queued.
  ASSERT_EQ(effect->OneShots().size(), 1u);
  EXPECT_FLOAT_EQ(effect->OneShots()[0].volumeScale, 0.5f);
  // From now on the cache answers at once, for both paths.
  auto after = manager->PlayEffectAsync("Click");
  ASSERT_TRUE(after.IsDone());
  EXPECT_EQ(after.Result(), first.Result());
  EXPECT_EQ(manager->PlayEffectSync("Click"), first.Result());
  // The one that was loaded and the two from the cache; no frame has run since, so none of them
  // has ended.
  EXPECT_EQ(effect->OneShots().size(), 3u);
}

TEST_F(HSoundManagerTest, AFailedAsynchronousLoadSilencesTheNameForGood) {
  UseStoreForAsyncEffects();
  auto missing = manager->PlayEffectAsync("Later");
  Step();
  ASSERT_TRUE(missing.IsDone());
  EXPECT_EQ(missing.Result(), nullptr);
  // The file now exists, yet neither path looks for it again: the empty entry left by the failed
  // load answers for the name.
  WriteClip("Later", 0.5f);
  EXPECT_EQ(manager->PlayEffectAsync("Later").Result(), nullptr);
  EXPECT_EQ(manager->PlayEffectSync("Later"), nullptr);
  EXPECT_TRUE(effect->OneShots().empty());
  EXPECT_TRUE(log->Entries().empty());
}

TEST_F(HSoundManagerTest, AManagerGoneDuringTheLoadPlaysNothing) {
  UseStoreForAsyncEffects();
  auto later = manager->PlayEffectAsync("Click");
  // The load is still pending and completes in the next step. It must then notice that its manager
  // is gone and finish with no clip, without touching the destroyed sources.
  DestroyImmediate(manager->Owner());
  Step();
  ASSERT_TRUE(later.IsDone());
  EXPECT_EQ(later.Result(), nullptr);
  EXPECT_EQ(HSoundManager::Instance(), nullptr);
}

TEST_F(HSoundManagerTest, AWorldEndingDuringTheLoadAbandonsIt) {
  UseStoreForAsyncEffects();
  auto later = manager->PlayEffectAsync("Click");
  // Here the frame loop that would resume the load goes away as well. The task still counts as
  // done, so a waiting caller is not stuck, but asking for its result throws instead of giving
  // null.
  world.reset();
  ASSERT_TRUE(later.IsDone());
  EXPECT_THROW(later.Result(), TaskAbandoned);
}

TEST_F(HSoundManagerTest, APositionalEffectMovesTheManagerFirst) {
  UseStoreForAsyncEffects();
  // With no distances given, the source gets a range of 0 to 10.
  manager->PlayEffect("Click", Vector3{3, 0, 4});
  Step();
  EXPECT_EQ(manager->GetTransform()->Position(), (Vector3{3, 0, 4}));
  EXPECT_FLOAT_EQ(effect->MinDistance(), 0);
  EXPECT_FLOAT_EQ(effect->MaxDistance(), 10);
  EXPECT_EQ(effect->OneShots().size(), 1u);

  // No clip, or no maximum distance: it stays where it is.
  manager->StopEffect();
  manager->PlayEffect("Nothing", Vector3{9, 9, 9});
  manager->PlayEffect("Drop", Vector3{7, 7, 7}, 2, 0, 1, 0);
  Step();
  EXPECT_EQ(manager->GetTransform()->Position(), (Vector3{3, 0, 4}));
  EXPECT_FLOAT_EQ(effect->MaxDistance(), 10);
  // Drop was still played; only the move and the new distances were skipped.
  ASSERT_EQ(effect->OneShots().size(), 1u);
  EXPECT_EQ(effect->OneShots()[0].clip->Name(), "Drop");
}

TEST_F(HSoundManagerTest, PlayEffectLogsWhatWentWrong) {
  UseStoreForAsyncEffects();
  // A JSON template under the name of an effect: something loads, but it is no clip. That is an
  // error and is logged, as the caller holds no task that could carry it, while a name that is
  // simply missing stays silent.
  folder.Write("07. Sound/Board.json", R"({"name": "Board"})");
  manager->PlayEffect("Board");
  Step();
  EXPECT_EQ(log->Count(LogLevel::Error), 1u);
  EXPECT_TRUE(log->Contains("Board"));
  EXPECT_TRUE(effect->OneShots().empty());
}

TEST_F(HSoundManagerTest, StopAllSilencesEverySource) {
  manager->PlayBGM("MusicA");
  manager->PlayBGM("MusicB", HSoundManager::BgmLoop::Yes, HSoundManager::BgmFade::Yes);
  manager->PlayEnvBGM("Wind");
  manager->PlayEnvBGM2("Bird");
  manager->PlayEnvBGM3("Bird", 4);
  manager->PlayEffectSync("Click");
  manager->StopAll();
  EXPECT_FALSE(bgm->IsPlaying());
  EXPECT_FALSE(env->IsPlaying());
  EXPECT_FALSE(env2->IsPlaying());
  EXPECT_FALSE(env3->IsPlaying());
  EXPECT_FALSE(effect->IsPlaying());
  // The names are cleared along with the sound. Otherwise the same music would be ignored when
  // asked for again, and the third ambient sound would come back after its interval.
  EXPECT_EQ(manager->PrevBgmName(), "");
  EXPECT_FALSE(manager->EnvSoundName().has_value());
}

TEST_F(HSoundManagerTest, StopEffectEndsEveryEffectStillSounding) {
  manager->PlayEffectSync("Click");
  manager->PlayEffectSync("Drop");
  // Both effects share one source, so a single stop has to end the two of them, however far each
  // has got.
  manager->StopEffect();
  EXPECT_TRUE(effect->OneShots().empty());
  EXPECT_FALSE(effect->IsPlaying());
}

} // namespace
