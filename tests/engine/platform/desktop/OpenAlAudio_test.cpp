// The OpenAL path with a generated tone. OpenAL Soft fixes its back end at
// the first call of a process, so each case plays in a child process of its
// own (a gtest death test) and reports by its exit code. The mixers run in
// real time; the children wait for them with a deadline, not a fixed sleep.
#include "engine/platform/desktop/OpenAlAudio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>
#include <thread>

#include "engine/audio/AudioClipImporter.h"
#include "engine/audio/AudioClipWriter.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ToneGenerator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/log/Log.h"
#include "support/TempFolder.h"

using namespace Corvel;
using namespace Corvel::Desktop;
using namespace ZarvoTest;

namespace {

constexpr float kToneHz = 440.0f;
// How long a child waits for the mixer before it gives up.
constexpr auto kDeadline = std::chrono::seconds(10);

[[noreturn]] void Finish(bool ok, const std::string& what) {
  std::fprintf(stderr, "%s: %s\n", ok ? "ok" : "failed", what.c_str());
  std::fflush(stderr);
  std::_Exit(ok ? 0 : 1);
}

// Lets the mixer follow the models until `done` or the deadline. The world
// is not stepped meanwhile: fixed frames would run the models ahead of the
// mixer's real time and stop the tone early.
template <class Done>
bool RunUntil(OpenAlAudio& audio, Done done) {
  auto until = std::chrono::steady_clock::now() + kDeadline;
  while (std::chrono::steady_clock::now() < until) {
    audio.Sync(AudioSource::All());
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

AudioSource* MakeSource(std::shared_ptr<AudioClip> clip, bool loop) {
  auto* source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetClip(std::move(clip));
  source->SetLoop(loop);
  source->Play();
  return source;
}

void PlayThroughNullBackend() {
  setenv("ALSOFT_DRIVERS", "null", 1);
  World world;
  OpenAlAudio audio;
  if (!audio.IsOpen()) Finish(false, "the null back end did not open");
  AudioSource* source = MakeSource(ToneGenerator::Sine("Tone", kToneHz, 2.0f), true);
  world.Step();
  float first = -1;
  bool advanced = RunUntil(audio, [&] {
    float position = audio.VoicePosition(*source);
    if (first < 0 && audio.IsVoicePlaying(*source)) first = position;
    return first >= 0 && position > first + 0.05f;
  });
  if (!advanced) Finish(false, "the play position stayed at " + std::to_string(audio.VoicePosition(*source)));
  source->Stop();
  audio.Sync(AudioSource::All());
  if (audio.IsVoicePlaying(*source)) Finish(false, "Stop did not reach the voice");
  Finish(true, "the play position advanced");
}

// Makes OpenAL Soft write what it mixes to `folder`/mixed.wav.
std::string UseWaveBackEnd(const std::string& folder) {
  std::string wav = folder + "/mixed.wav";
  std::string conf = folder + "/alsoft.conf";
  if (FILE* f = std::fopen(conf.c_str(), "w")) {
    std::fprintf(f, "[general]\ndrivers = wave\n[wave]\nfile = %s\n", wav.c_str());
    std::fclose(f);
  }
  setenv("ALSOFT_CONF", conf.c_str(), 1);
  setenv("ALSOFT_DRIVERS", "wave", 1);
  return wav;
}

double Peak(const AudioClip& clip) {
  double peak = 0;
  for (float s : clip.Samples()) peak = std::max(peak, std::fabs(static_cast<double>(s)));
  return peak;
}

// Zero crossings per second of the loudest stretch tell the tone's pitch.
void PlayThroughWaveBackend(const std::string& folder) {
  std::string wav = UseWaveBackEnd(folder);
  {
    World world;
    OpenAlAudio audio;
    if (!audio.IsOpen()) Finish(false, "the wave back end did not open");
    AudioSource* source = MakeSource(ToneGenerator::Sine("Tone", kToneHz, 0.5f), false);
    world.Step();
    bool started = RunUntil(audio, [&] { return audio.IsVoicePlaying(*source); });
    bool ended = started && RunUntil(audio, [&] { return !audio.IsVoicePlaying(*source); });
    if (!ended) Finish(false, "the tone did not play to its end");
  }  // closing the device finishes the file
  auto clip = AudioClipImporter::ReadFile(wav, "mixed.wav");
  if (!clip || clip->Frames() == 0) Finish(false, "no mixed output was written");
  // The tone's stretch of the file: from the first to the last loud sample.
  auto channels = static_cast<std::size_t>(clip->Channels());
  auto sample = [&](std::size_t frame) { return clip->Samples()[frame * channels]; };
  std::size_t first = clip->Frames(), last = 0;
  double peak = Peak(*clip);
  for (std::size_t frame = 0; frame < clip->Frames(); ++frame) {
    double level = std::fabs(static_cast<double>(sample(frame)));
    if (level > 0.05) first = std::min(first, frame), last = frame;
  }
  if (peak < 0.1) Finish(false, "the mixed output is silent (peak " + std::to_string(peak) + ")");
  std::size_t crossings = 0;
  for (std::size_t frame = first + 1; frame <= last; ++frame) {
    if ((sample(frame) >= 0) != (sample(frame - 1) >= 0)) ++crossings;
  }
  double seconds = static_cast<double>(last - first) / clip->Frequency();
  double pitch = static_cast<double>(crossings) / 2.0 / seconds;
  if (std::fabs(pitch - kToneHz) > 20) Finish(false, "the output sounds at " + std::to_string(pitch) + " Hz");
  if (std::fabs(seconds - 0.5) > 0.1) Finish(false, "the tone lasted " + std::to_string(seconds) + " s");
  Finish(true, "the tone was heard");
}

// A sound placed at its object, heard from the main camera: beyond its
// maximum distance it fades to nothing.
void PlaceBeyondTheMaximumDistance(const std::string& folder) {
  std::string wav = UseWaveBackEnd(folder);
  {
    World world;
    SceneObject* listener = SceneObject::Create("Main Camera");
    listener->AddComponent<Camera>();
    OpenAlAudio audio;
    if (!audio.IsOpen()) Finish(false, "the wave back end did not open");
    AudioSource* source = MakeSource(ToneGenerator::Sine("Tone", kToneHz, 0.3f), false);
    source->SetSpatialBlend(1);
    source->SetMinDistance(1);
    source->SetMaxDistance(5);
    source->GetTransform()->SetPosition({0, 0, 8});
    world.Step();
    bool started = RunUntil(audio, [&] { return audio.IsVoicePlaying(*source); });
    bool ended = started && RunUntil(audio, [&] { return !audio.IsVoicePlaying(*source); });
    if (!ended) Finish(false, "the tone did not play to its end");
  }
  auto clip = AudioClipImporter::ReadFile(wav, "mixed.wav");
  if (!clip) Finish(false, "no mixed output was written");
  if (Peak(*clip) > 0.01) Finish(false, "heard from beyond the maximum distance: peak " + std::to_string(Peak(*clip)));
  Finish(true, "silent far away");
}

// Each one-shot sounds on a voice of its own, over the source's own clip.
void OverlapOneShots() {
  setenv("ALSOFT_DRIVERS", "null", 1);
  World world;
  OpenAlAudio audio;
  AudioSource* source = MakeSource(ToneGenerator::Sine("Hum", 220, 2.0f), true);
  source->PlayOneShot(ToneGenerator::Sine("Ding", 880, 1.0f));
  source->PlayOneShot(ToneGenerator::Sine("Dong", 660, 1.0f), 0.5f);
  world.Step();
  audio.Sync(AudioSource::All());
  if (audio.OneShotVoiceCount() != 2) Finish(false, std::to_string(audio.OneShotVoiceCount()) + " one-shot voices");
  if (!RunUntil(audio, [&] { return audio.IsVoicePlaying(*source); })) Finish(false, "the clip did not play");
  source->Stop();
  audio.Sync(AudioSource::All());
  if (audio.OneShotVoiceCount() != 0) Finish(false, "Stop left one-shots sounding");
  Finish(true, "two one-shots over the clip");
}

void OpenWithoutAnyDevice() {
  setenv("ALSOFT_DRIVERS", "no-such-back-end", 1);
  auto log = std::make_shared<RecordingLogSink>();
  Log::AddSink(log);
  World world;
  OpenAlAudio audio;
  AudioSource* source = MakeSource(ToneGenerator::Sine("Tone", kToneHz, 0.2f), false);
  world.StepFrames(3);
  audio.Sync(AudioSource::All());
  if (audio.IsOpen()) Finish(false, "a device opened after all");
  if (log->Count(LogLevel::Warning) != 1) Finish(false, "expected one warning");
  if (!source->IsPlaying()) Finish(false, "the model stopped playing");
  Finish(true, "silent: " + log->Entries().front().message);
}

// A streamed clip of `seconds` of a stereo tone at 44.1 kHz, written to
// `file` in `format`.
std::shared_ptr<AudioClip> StreamedTone(const std::string& file, float seconds, AudioFileFormat format) {
  auto tone = ToneGenerator::Sine("Tone", kToneHz, seconds, 44100);
  std::vector<float> stereo;
  for (float s : tone->Samples()) stereo.insert(stereo.end(), {s, -s});
  AudioClip clip("Tone", 44100, 2, std::move(stereo));
  if (auto problem = AudioClipWriter::Write(clip, file, format)) Finish(false, *problem);
  auto streamed = AudioClipImporter::OpenStreamed(file, "Tone");
  if (!streamed) Finish(false, "the tone could not be opened");
  return streamed;
}

// A 0.4 s loop is shorter than the ring, so each fill crosses the join; the
// voice goes round it three times, then pauses, seeks and stops as the
// model does, and no whole buffer of the song is ever made.
void StreamALoop(const std::string& folder) {
  setenv("ALSOFT_DRIVERS", "null", 1);
  World world;
  OpenAlAudio audio;
  AudioSource* source = MakeSource(StreamedTone(folder + "/Loop.ogg", 0.4f, AudioFileFormat::OggVorbis), true);
  world.Step();
  audio.Sync(AudioSource::All());
  if (!audio.IsVoiceStreamed(*source)) Finish(false, "the clip did not stream");
  int joins = 0;
  float last = 0;
  bool looped = RunUntil(audio, [&] {
    float position = audio.VoicePosition(*source);
    if (position + 0.1f < last) ++joins;
    last = position;
    return joins >= 3;
  });
  if (!looped) Finish(false, "the stream went round its loop " + std::to_string(joins) + " times");
  if (!audio.IsVoicePlaying(*source)) Finish(false, "the stream stopped at a join");
  if (audio.ClipBufferCount() != 0) Finish(false, "the song was made into one whole buffer");
  source->Pause();
  audio.Sync(AudioSource::All());
  if (audio.IsVoicePlaying(*source)) Finish(false, "Pause did not reach the stream");
  source->UnPause();
  source->SetTime(0.25f);
  source->Play();
  audio.Sync(AudioSource::All());
  float resumed = audio.VoicePosition(*source);
  if (!audio.IsVoicePlaying(*source) || std::fabs(resumed - 0.25f) > 0.05f) {
    Finish(false, "the stream did not play on from 0.25 s but from " + std::to_string(resumed));
  }
  source->Stop();
  audio.Sync(AudioSource::All());
  if (audio.IsVoicePlaying(*source)) Finish(false, "Stop did not reach the stream");
  Finish(true, "three times round the loop");
}

// The file shrinks to a third under a playing stream: what was queued and
// what is left play out, one line says why the music stopped, and the
// model, like the rest of the game, goes on.
void StreamAFileCutShort(const std::string& folder) {
  setenv("ALSOFT_DRIVERS", "null", 1);
  auto log = std::make_shared<RecordingLogSink>();
  Log::AddSink(log);
  World world;
  OpenAlAudio audio;
  std::string file = folder + "/Long.wav";
  AudioSource* source = MakeSource(StreamedTone(file, 3.0f, AudioFileFormat::Wav16), false);
  world.Step();
  audio.Sync(AudioSource::All());
  std::filesystem::resize_file(file, std::filesystem::file_size(file) / 3);
  if (!RunUntil(audio, [&] { return audio.IsVoicePlaying(*source); })) Finish(false, "the stream did not start");
  if (!RunUntil(audio, [&] { return !audio.IsVoicePlaying(*source); })) Finish(false, "the stream never fell silent");
  if (log->Count(LogLevel::Error) != 1) Finish(false, std::to_string(log->Count(LogLevel::Error)) + " errors");
  if (!source->IsPlaying()) Finish(false, "the model stopped with the file");
  Finish(true, log->Entries().back().message);
}

TEST(OpenAlAudioDeathTest, AStreamedLoopGoesRoundThroughTheNullBackEnd) {
  TempFolder folder;
  EXPECT_EXIT(StreamALoop(folder.Path().string()), ::testing::ExitedWithCode(0), "ok: three times round the loop");
}

TEST(OpenAlAudioDeathTest, AStreamWhoseFileIsCutShortFallsSilentWithOneLine) {
  TempFolder folder;
  EXPECT_EXIT(StreamAFileCutShort(folder.Path().string()), ::testing::ExitedWithCode(0),
              "ok: Long: the music stops: the sound data ends early");
}

TEST(OpenAlAudioDeathTest, TheNullBackEndAdvancesThePlayPosition) {
  EXPECT_EXIT(PlayThroughNullBackend(), ::testing::ExitedWithCode(0), "ok: the play position advanced");
}

TEST(OpenAlAudioDeathTest, TheWaveBackEndWritesTheToneThatPlayed) {
  TempFolder folder;
  EXPECT_EXIT(PlayThroughWaveBackend(folder.Path().string()), ::testing::ExitedWithCode(0), "ok: the tone was heard");
}

TEST(OpenAlAudioDeathTest, APlacedSoundBeyondItsMaximumDistanceIsNotHeard) {
  TempFolder folder;
  EXPECT_EXIT(PlaceBeyondTheMaximumDistance(folder.Path().string()), ::testing::ExitedWithCode(0),
              "ok: silent far away");
}

TEST(OpenAlAudioDeathTest, OverlappingOneShotsEachGetAVoice) {
  EXPECT_EXIT(OverlapOneShots(), ::testing::ExitedWithCode(0), "ok: two one-shots over the clip");
}

TEST(OpenAlAudioDeathTest, WithoutADeviceTheGameStaysSilentWithOneLine) {
  EXPECT_EXIT(OpenWithoutAnyDevice(), ::testing::ExitedWithCode(0),
              "ok: silent: Audio: no sound device could be opened; the game stays silent");
}

} // namespace
