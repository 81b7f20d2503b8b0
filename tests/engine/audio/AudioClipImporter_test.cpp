// Clips through the resource store from real sound files written with
// libsndfile into a temporary folder, and the shipped sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipWriter.h"
#include "engine/audio/ToneGenerator.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateResource.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

// The largest distance from zero over all samples of all channels, 0 for a clip without samples.
float Peak(const AudioClip& clip) {
  float peak = 0;
  for (float s : clip.Samples()) peak = std::max(peak, std::abs(s));
  return peak;
}

// Makes a resource store inside a temporary folder. Tests write real sound files into it with
// WriteClip and read them back through Resources by path, without the extension.
class AudioClipImporterTest : public WorldFixture {
protected:
  // The members are initialised before this body runs, so root is already set.
  AudioClipImporterTest() { Resources::SetRoot(root); }
  ~AudioClipImporterTest() override { Resources::SetRoot({}); }

  // Creates the folder on first use; calling it again when the folder exists does no harm.
  std::filesystem::path Sounds() const {
    std::filesystem::create_directories(root / "07. Sound");
    return root / "07. Sound";
  }
  // An ASSERT leaves only the function it stands in, so after a failed write the calling test runs
  // on and will fail at its load too.
  void WriteClip(const AudioClip& clip, const std::string& file, AudioFileFormat format) const {
    auto problem = AudioClipWriter::Write(clip, Sounds() / file, format);
    ASSERT_FALSE(problem.has_value()) << *problem;
  }

  TempFolder folder;
  // Built from folder, so it has to stay declared after it.
  std::filesystem::path root = folder.Path() / "Resources";
};

// One format and rate to write and read back. The file's extension has to suit the format.
struct FormatCase {
  const char* name;
  const char* file;
  AudioFileFormat format;
  int frequency;
  // Vorbis is lossy: its samples are only close to the tone's.
  float sampleTolerance;
};

// GoogleTest finds this by the argument's type and prints the case by name instead of dumping its
// bytes.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class AudioClipFormatTest : public AudioClipImporterTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(AudioClipFormatTest, ReadsTheToneThatWasWritten) {
  const FormatCase& c = GetParam();
  auto tone = ToneGenerator::Sine("Beep", 440.0f, 0.2f, c.frequency);
  WriteClip(*tone, c.file, c.format);

  // The path has no extension, so the same call has to find Beep.wav in one case and Beep.ogg in
  // another.
  auto clip = Resources::Load<AudioClip>("07. Sound/Beep");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Name(), "Beep");
  EXPECT_EQ(clip->ResourcePath(), "07. Sound/Beep");
  EXPECT_EQ(clip->Frequency(), c.frequency);
  EXPECT_EQ(clip->Channels(), 1);
  // The frame count must match exactly, even for the lossy format; only sample values are given a
  // tolerance.
  EXPECT_EQ(clip->Frames(), tone->Frames());
  EXPECT_NEAR(clip->Length(), 0.2f, 1e-4f);
  EXPECT_NEAR(Peak(*clip), Peak(*tone), 0.05f);
  // The tone has one channel, so a frame number is also an index into the samples.
  std::size_t middle = tone->Frames() / 2;
  EXPECT_NEAR(clip->Samples()[middle], tone->Samples()[middle], c.sampleTolerance);
  EXPECT_TRUE(log->Entries().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Formats, AudioClipFormatTest,
    ::testing::Values(FormatCase{"wav_22050", "Beep.wav", AudioFileFormat::Wav16, 22050, 1e-4f},
                      FormatCase{"wav_44100", "Beep.wav", AudioFileFormat::Wav16, 44100, 1e-4f},
                      FormatCase{"ogg_22050", "Beep.ogg", AudioFileFormat::OggVorbis, 22050, 0.05f}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(AudioClipImporterTest, KeepsStereoFramesInterleaved) {
  // Left a rising ramp, right its negative: a swap or a lost channel shows.
  std::vector<float> samples;
  // The values stay below 0.5, well inside the range from -1 to 1, so nothing is clipped on
  // writing.
  for (int i = 0; i < 100; ++i) {
    samples.push_back(static_cast<float>(i) / 200.0f);
    samples.push_back(-static_cast<float>(i) / 200.0f);
  }
  WriteClip(AudioClip("Ramp", 8000, 2, samples), "Ramp.wav", AudioFileFormat::Wav16);

  auto clip = Resources::Load<AudioClip>("07. Sound/Ramp");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Channels(), 2);
  EXPECT_EQ(clip->Frames(), 100u);
  // Length counts frames, not samples: 100 / 8000 = 0.0125 s, although the clip holds 200 values.
  EXPECT_NEAR(clip->Length(), 100.0f / 8000.0f, 1e-6f);
  // Frame 50 starts at sample 2 * 50, left before right. Its value is 50 / 200 = 0.25, and a
  // 16-bit step of about 0.00003 fits well within the tolerance.
  EXPECT_NEAR(clip->Samples()[2 * 50], 0.25f, 1e-4f);
  EXPECT_NEAR(clip->Samples()[2 * 50 + 1], -0.25f, 1e-4f);
}

struct BadFileCase {
  const char* name;
  const char* file;
  // A std::string, since the header case holds zero bytes: it is built with its length of 16,
  // where a plain C string would end at the first zero.
  std::string content;
};

void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.name; }

class AudioClipBadFileTest : public AudioClipImporterTest, public ::testing::WithParamInterface<BadFileCase> {};

// A file that is found but cannot be read gives null and exactly one error, with no further
// complaints from deeper layers.
TEST_P(AudioClipBadFileTest, GivesNoClipAndOneErrorNamingTheFile) {
  const BadFileCase& c = GetParam();
  // This path starts at the temporary folder and so names Resources itself, while the load below
  // starts at the store's root.
  folder.Write(std::string("Resources/07. Sound/") + c.file, c.content);

  EXPECT_EQ(Resources::Load<AudioClip>("07. Sound/Broken"), nullptr);
  // Has to be an ASSERT, because the next lines read entry 0.
  ASSERT_EQ(log->Entries().size(), 1u);
  EXPECT_EQ(log->Entries()[0].level, LogLevel::Error);
  EXPECT_TRUE(log->Contains(std::string("07. Sound/") + c.file)) << log->Entries()[0].message;
}

INSTANTIATE_TEST_SUITE_P(
    Files, AudioClipBadFileTest,
    ::testing::Values(BadFileCase{"text_named_wav", "Broken.wav", "this is not a sound at all, only words"},
                      BadFileCase{"empty_ogg", "Broken.ogg", ""},
                      BadFileCase{"riff_header_only", "Broken.wav", std::string("RIFF\x24\0\0\0WAVEfmt ", 16)}),
    [](const auto& test) { return std::string(test.param.name); });

// Asking for the wrong type fails with an error but does not spoil the path: the same file still
// loads as a clip afterwards.
TEST_F(AudioClipImporterTest, AClipIsNotATemplate) {
  WriteClip(*ToneGenerator::Sine("Beep", 440.0f, 0.05f), "Beep.wav", AudioFileFormat::Wav16);
  EXPECT_EQ(Resources::Load<TemplateResource>("07. Sound/Beep"), nullptr);
  EXPECT_EQ(log->Count(LogLevel::Error), 1u);
  EXPECT_NE(Resources::Load<AudioClip>("07. Sound/Beep"), nullptr);
}

// A missing clip and a path that climbs with ".." both answer false without an entry in the log,
// so code may use Exists to probe for optional sounds.
TEST_F(AudioClipImporterTest, ExistsAnswersWithoutLoadingOrLogging) {
  WriteClip(*ToneGenerator::Sine("Beep", 440.0f, 0.05f), "Beep.ogg", AudioFileFormat::OggVorbis);
  EXPECT_TRUE(Resources::Exists("07. Sound/Beep"));
  EXPECT_FALSE(Resources::Exists("07. Sound/Missing"));
  EXPECT_FALSE(Resources::Exists("07. Sound/../Beep"));
  EXPECT_TRUE(log->Entries().empty());
}

TEST_F(AudioClipImporterTest, UnloadUnusedForgetsOnlyClipsNobodyHolds) {
  WriteClip(*ToneGenerator::Sine("Held", 440.0f, 0.05f), "Held.wav", AudioFileFormat::Wav16);
  WriteClip(*ToneGenerator::Sine("Loose", 440.0f, 0.05f), "Loose.wav", AudioFileFormat::Wav16);
  auto held = Resources::Load<AudioClip>("07. Sound/Held");
  // The shared pointer that Load returns is gone at the end of this statement, so from here on
  // only the store's cache keeps the clip alive.
  std::weak_ptr<AudioClip> loose = Resources::Load<AudioClip>("07. Sound/Loose");
  ASSERT_FALSE(loose.expired()) << "the store's cache keeps it";
  Resources::UnloadUnused();
  EXPECT_TRUE(loose.expired());
  // The same pointer comes back, which shows that a clip still in use kept its cache entry and was
  // not read a second time.
  EXPECT_EQ(Resources::Load<AudioClip>("07. Sound/Held"), held);
}

// Every sound that ships imports cleanly: a bad commit of the generated
// clips shows here rather than as silence in the game.
TEST(ShippedSounds, EveryFileUnderTheSoundFolderImports) {
  // A plain TEST without the fixture, so Root is the real resource folder. This relies on the
  // fixtures putting the root back when they end.
  std::filesystem::path folder = Resources::Root() / "07. Sound";
  ASSERT_TRUE(std::filesystem::is_directory(folder));
  int clips = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    // Load wants a path from the root, with forward slashes and no extension, so Click_4.wav in
    // this folder becomes "07. Sound/Click_4". Only the file name's last extension is removed; the
    // dot in the folder's name stays.
    std::filesystem::path file = std::filesystem::relative(entry.path(), Resources::Root());
    std::string relative = file.replace_extension().generic_string();
    auto clip = Resources::Load<AudioClip>(relative);
    ASSERT_NE(clip, nullptr) << relative;
    EXPECT_GT(clip->Length(), 0.0f) << relative;
    ++clips;
  }
  // Without this, an empty folder would pass, since the loop would check nothing.
  EXPECT_GT(clips, 0);
}

} // namespace
