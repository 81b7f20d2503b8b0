// Streamed clips read a piece at a time from real files in a temporary
// folder: loops join sample for sample against the same file decoded whole,
// and a file that goes bad while it plays gives one line and silence.
#include "engine/audio/AudioStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipImporter.h"
#include "engine/audio/AudioClipWriter.h"
#include "engine/resources/Resources.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

// Half a second at 22050 Hz.
constexpr std::size_t kLoopFrames = 11025;

// Two channels that never repeat within the clip, so a piece read from the
// wrong place or a swapped channel shows.
std::shared_ptr<AudioClip> Song(std::size_t frames) {
  std::vector<float> samples;
  for (std::size_t i = 0; i < frames; ++i) {
    auto t = static_cast<double>(i);
    samples.push_back(static_cast<float>(0.4 * std::sin(t * 0.05 + 1e-5 * t * t)));
    samples.push_back(static_cast<float>(0.3 * std::cos(t * 0.031)));
  }
  return std::make_shared<AudioClip>("Song", 22050, 2, std::move(samples));
}

struct FileCase {
  const char* name;
  const char* file;
  AudioFileFormat format;
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

const FileCase kFiles[] = {{"wav", "Song.wav", AudioFileFormat::Wav16},
                           {"ogg", "Song.ogg", AudioFileFormat::OggVorbis}};

class AudioStreamTest : public WorldFixture, public ::testing::WithParamInterface<FileCase> {
protected:
  std::filesystem::path Write(std::size_t frames) {
    std::filesystem::path file = folder.Path() / GetParam().file;
    auto problem = AudioClipWriter::Write(*Song(frames), file, GetParam().format);
    EXPECT_FALSE(problem.has_value()) << *problem;
    return file;
  }
  // Reads pieces of `piece` frames until `total` frames were asked for.
  static std::vector<float> ReadAll(AudioStream& stream, std::size_t piece, std::size_t total, StreamLoop loop) {
    std::vector<float> out;
    std::vector<float> buffer(piece * 2);
    for (std::size_t asked = 0; asked < total; asked += piece) {
      std::size_t got = stream.Read(buffer, loop);
      out.insert(out.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(got * 2));
      if (got < piece) break;
    }
    return out;
  }

  TempFolder folder;
};

TEST_P(AudioStreamTest, ALoopPlaysTheWholeClipsSamplesAcrossTheJoin) {
  std::filesystem::path file = Write(kLoopFrames);
  auto whole = AudioClipImporter::ReadFile(file, "Song");
  auto streamed = AudioClipImporter::OpenStreamed(file, "Song");
  ASSERT_TRUE(whole && streamed);
  ASSERT_FALSE(whole->IsStreamed());
  ASSERT_TRUE(streamed->IsStreamed());
  ASSERT_EQ(streamed->Frames(), kLoopFrames);

  AudioStream stream(*streamed);
  // 39 pieces of 1000 frames: three and a half times round the loop, with
  // joins falling inside pieces.
  std::vector<float> played = ReadAll(stream, 1000, 39000, StreamLoop::Yes);
  ASSERT_EQ(played.size(), 39000u * 2);
  EXPECT_EQ(stream.Position(), 5925u);

  const auto& s = whole->Samples();
  struct At {
    std::size_t played, clip;
  };
  for (At at : {At{0, 0}, At{11024, 11024}, At{11025, 0}, At{11026, 1}, At{22049, 11024}, At{22050, 0},
                At{33074, 11024}, At{33075, 0}, At{38999, 5924}}) {
    EXPECT_EQ(played[at.played * 2], s[at.clip * 2]) << "left at " << at.played;
    EXPECT_EQ(played[at.played * 2 + 1], s[at.clip * 2 + 1]) << "right at " << at.played;
  }
  std::size_t differing = 0;
  for (std::size_t i = 0; i < played.size(); ++i) differing += played[i] != s[i % s.size()];
  EXPECT_EQ(differing, 0u);
  EXPECT_TRUE(log->Entries().empty());
}

TEST_P(AudioStreamTest, WithoutLoopingItEndsAtTheClipsLastFrame) {
  auto streamed = AudioClipImporter::OpenStreamed(Write(kLoopFrames), "Song");
  ASSERT_TRUE(streamed);
  AudioStream stream(*streamed);
  EXPECT_EQ(ReadAll(stream, 4096, 20000, StreamLoop::No).size(), kLoopFrames * 2);
  std::vector<float> more(64);
  EXPECT_EQ(stream.Read(more, StreamLoop::No), 0u);
  EXPECT_FALSE(stream.Failed());
}

TEST_P(AudioStreamTest, SeekingReadsFromThatFrameAndStopsAtTheEnd) {
  std::filesystem::path file = Write(kLoopFrames);
  auto whole = AudioClipImporter::ReadFile(file, "Song");
  auto streamed = AudioClipImporter::OpenStreamed(file, "Song");
  ASSERT_TRUE(whole && streamed);
  AudioStream stream(*streamed);
  stream.Seek(5000);
  std::vector<float> piece(20);
  ASSERT_EQ(stream.Read(piece, StreamLoop::No), 10u);
  EXPECT_EQ(piece[0], whole->Samples()[5000 * 2]);
  EXPECT_EQ(piece[19], whole->Samples()[5009 * 2 + 1]);
  stream.Seek(99999);
  EXPECT_EQ(stream.Position(), kLoopFrames);
  EXPECT_EQ(stream.Read(piece, StreamLoop::No), 0u);
}

// The file shrinks to a third while the music plays: what it still holds
// plays, then one line and nothing more, not a loop spinning on an empty file.
TEST_P(AudioStreamTest, AFileCutShortWhilePlayingGivesOneLineAndSilence) {
  std::filesystem::path file = Write(44100);
  auto streamed = AudioClipImporter::OpenStreamed(file, "Song");
  ASSERT_TRUE(streamed);
  AudioStream stream(*streamed);
  std::vector<float> piece(4096 * 2);
  ASSERT_EQ(stream.Read(piece, StreamLoop::Yes), 4096u);
  std::filesystem::resize_file(file, std::filesystem::file_size(file) / 3);

  std::vector<float> rest = ReadAll(stream, 4096, 200000, StreamLoop::Yes);
  EXPECT_LT(rest.size() / 2, 44100u - 4096u);
  EXPECT_TRUE(stream.Failed());
  EXPECT_EQ(stream.Read(piece, StreamLoop::Yes), 0u);
  ASSERT_EQ(log->Count(LogLevel::Error), 1u);
  EXPECT_TRUE(log->Contains("Song: the music stops: the sound data ends early")) << log->Entries()[0].message;
}

INSTANTIATE_TEST_SUITE_P(Files, AudioStreamTest, ::testing::ValuesIn(kFiles),
                         [](const auto& test) { return std::string(test.param.name); });

struct GoneCase {
  const char* name;
  // What is left where the music was; null for nothing at all.
  const char* content;
};

void PrintTo(const GoneCase& c, std::ostream* os) { *os << c.name; }

class AudioStreamGoneTest : public WorldFixture, public ::testing::WithParamInterface<GoneCase> {};

TEST_P(AudioStreamGoneTest, AFileGoneBadBeforeItPlaysIsSilentWithOneLine) {
  TempFolder folder;
  std::filesystem::path file = folder.Path() / "Song.ogg";
  ASSERT_FALSE(AudioClipWriter::Write(*Song(kLoopFrames), file, AudioFileFormat::OggVorbis).has_value());
  auto streamed = AudioClipImporter::OpenStreamed(file, "Song");
  ASSERT_TRUE(streamed);
  std::filesystem::remove(file);
  if (GetParam().content) folder.Write("Song.ogg", GetParam().content);

  AudioStream stream(*streamed);
  std::vector<float> piece(512);
  EXPECT_EQ(stream.Read(piece, StreamLoop::Yes), 0u);
  EXPECT_TRUE(stream.Failed());
  ASSERT_EQ(log->Count(LogLevel::Error), 1u);
  EXPECT_TRUE(log->Contains("Song: the music cannot be streamed")) << log->Entries()[0].message;
}

INSTANTIATE_TEST_SUITE_P(Files, AudioStreamGoneTest,
                         ::testing::Values(GoneCase{"missing", nullptr}, GoneCase{"not_sound", "only words now"}),
                         [](const auto& test) { return std::string(test.param.name); });

// Music from the resource store is streamed, effects are not; a streamed
// clip still hands out its samples to whoever asks (tools, tests).
class StoreStreamingTest : public WorldFixture {};

TEST_F(StoreStreamingTest, TheStoreStreamsLongClipsAndDecodesShortOnes) {
  TempFolder folder;
  Resources::SetRoot(folder.Path());
  Resources::ClearCache();
  std::filesystem::create_directories(folder.Path() / "07. Sound");
  std::vector<float> ramp;
  for (int i = 0; i < 96000; ++i) ramp.push_back(static_cast<float>(i % 1000) / 2000.0f);
  AudioClip longRamp("Long", 8000, 1, ramp);
  AudioClip shortRamp("Short", 8000, 1, std::vector<float>(ramp.begin(), ramp.begin() + 8000));
  ASSERT_FALSE(AudioClipWriter::Write(longRamp, folder.Path() / "07. Sound/Long.wav", AudioFileFormat::Wav16));
  ASSERT_FALSE(AudioClipWriter::Write(shortRamp, folder.Path() / "07. Sound/Short.wav", AudioFileFormat::Wav16));

  auto music = Resources::Load<AudioClip>("07. Sound/Long");
  auto effect = Resources::Load<AudioClip>("07. Sound/Short");
  ASSERT_TRUE(music && effect);
  EXPECT_TRUE(music->IsStreamed());
  EXPECT_FLOAT_EQ(music->Length(), 12.0f);
  EXPECT_FALSE(effect->IsStreamed());
  ASSERT_EQ(music->Samples().size(), 96000u);
  EXPECT_NEAR(music->Samples()[95999], 0.4995f, 1e-4f);
  EXPECT_NEAR(music->Samples()[1500], 0.25f, 1e-4f);
  Resources::ClearCache();
  Resources::SetRoot({});
}

} // namespace
