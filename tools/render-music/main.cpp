// Renders the game's music and sound effects from the note scores in
// scores/ into the resource store's "07. Sound" folder: each score becomes a
// MIDI file, FluidSynth plays it with the General MIDI sound font, and the
// mixdown makes music loop seamlessly and effects end cleanly. The rendered
// files are committed, so the game needs no synthesizer at run time.
//
//   render-music                       every score, into assets/Resources/07. Sound
//   render-music Game_Clear TestBGM    only these
//   render-music --out DIR --soundfont FILE.sf2 --scores DIR
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <sndfile.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipWriter.h"
#include "tools/render-music/MidiFile.h"
#include "tools/render-music/Mixdown.h"
#include "tools/render-music/Score.h"

namespace fs = std::filesystem;
using namespace Zarvo::Music;

namespace {

// The rate asked of FluidSynth; later steps use the rate found in the file it wrote.
constexpr int kRate = 44100;
constexpr double kTailSeconds = 3.0;  // long enough for the reverb to die away
// Average level for loops and for the rest, then the highest peak allowed. 0.89 is about 1 dB
// below full scale.
constexpr float kMusicRms = 0.11f, kEffectRms = 0.16f, kPeakLimit = 0.89f;

struct Options {
  fs::path scores = ZARVO_MUSIC_SCORES;
  fs::path out = fs::path(ZARVO_SOURCE_ASSETS) / "07. Sound";
  fs::path soundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
  // Score names without extension; empty means every score.
  std::vector<std::string> only;
};

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    bool hasValue = i + 1 < argc;
    // An option in last place has no value, so it falls through to the final branch and the caller
    // prints the usage.
    if (arg == "--scores" && hasValue) options.scores = argv[++i];
    else if (arg == "--out" && hasValue) options.out = argv[++i];
    else if (arg == "--soundfont" && hasValue) options.soundFont = argv[++i];
    else if (!arg.empty() && arg[0] != '-') options.only.push_back(arg);
    else return std::nullopt;
  }
  return options;
}

// Runs FluidSynth without a shell, so no file name is ever read as a command.
bool Synthesize(const Options& options, const fs::path& midi, const fs::path& wav) {
  std::vector<std::string> args = {"fluidsynth", "-n", "-i", "-q", "-r", std::to_string(kRate), "-g", "0.5",
                                   "-F", wav.string(), options.soundFont.string(), midi.string()};
  // These pointers refer into the strings of args, which must stay unchanged until the exec.
  // execvp needs the closing null pointer.
  std::vector<char*> argvList;
  for (std::string& arg : args) argvList.push_back(arg.data());
  argvList.push_back(nullptr);
  pid_t child = fork();
  if (child == 0) {
    // Returns only on failure. The child then leaves with _exit, so it does not flush output
    // buffers copied from the parent, and 127 makes the parent report failure.
    execvp(argvList[0], argvList.data());
    std::perror("fluidsynth");
    _exit(127);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) < 0) return false;
  // A child killed by a signal did not exit normally and counts as a failure too.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::optional<Sound> ReadWav(const fs::path& file) {
  // libsndfile expects a zeroed format field when it opens an ordinary file for reading, and fills
  // in the rest.
  SF_INFO info{};
  SNDFILE* handle = sf_open(file.string().c_str(), SFM_READ, &info);
  if (handle == nullptr) return std::nullopt;
  Sound sound;
  sound.frequency = info.samplerate;
  sound.channels = info.channels;
  sound.samples.resize(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
  // This call counts frames, not samples, hence the buffer of frames times channels.
  sf_readf_float(handle, sound.samples.data(), info.frames);
  sf_close(handle);
  return sound;
}

std::optional<std::string> ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void Finish(Sound& sound, const Score& score) {
  if (score.loop) {
    // Rounded to the nearest frame: 32 beats at tempo 112 and 44100 Hz are 756000 frames. The tail
    // must still be attached here, since folding takes it from the samples past that point.
    FoldLoop(sound, static_cast<std::size_t>(std::llround(score.LengthSeconds() * sound.frequency)));
    Normalize(sound, kMusicRms, kPeakLimit);
  } else {
    // Frames with no sample above 0.004 are dropped from the end, then the last 0.04 s fades out,
    // 1764 frames at 44100 Hz.
    TrimTail(sound, 0.004f, 0.04f);
    Normalize(sound, kEffectRms, kPeakLimit);
  }
}

// Takes one score from text to finished sound file. Each step that fails prints its reason and
// returns false, so the caller can go on with the next score.
bool Render(const Options& options, const fs::path& scoreFile, const fs::path& work) {
  std::string name = scoreFile.stem().string();
  auto text = ReadText(scoreFile);
  if (!text) {
    std::fprintf(stderr, "%s: cannot read\n", scoreFile.string().c_str());
    return false;
  }
  ScoreResult parsed = ParseScore(*text, name);
  if (!parsed.score) {
    std::fprintf(stderr, "%s: %s\n", scoreFile.string().c_str(), parsed.error.c_str());
    return false;
  }
  const Score& score = *parsed.score;
  fs::path midi = work / (name + ".mid"), wav = work / (name + ".wav");
  auto bytes = WriteMidi(score, kTailSeconds);
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // FluidSynth opens the file.
  std::ofstream(midi, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
  std::optional<Sound> sound = Synthesize(options, midi, wav) ? ReadWav(wav) : std::nullopt;
  if (!sound) {
    std::fprintf(stderr, "%s: FluidSynth did not render it (is the fluidsynth package installed?)\n",
                 scoreFile.string().c_str());
    return false;
  }
  Finish(*sound, score);
  // The samples are moved into the clip, so sound must not be used for audio after this.
  Corvel::AudioClip clip(name, sound->frequency, sound->channels, std::move(sound->samples));
  const char* extension = score.wav ? ".wav" : ".ogg";
  fs::path target = options.out / (name + extension);
  // A result here means failure. Returning at once leaves a file of the other format in place, as
  // it is removed only after a successful write.
  if (auto problem = Corvel::AudioClipWriter::Write(
          clip, target, score.wav ? Corvel::AudioFileFormat::Wav16 : Corvel::AudioFileFormat::OggVorbis)) {
    std::fprintf(stderr, "%s\n", problem->c_str());
    return false;
  }
  // One file per sound name: the resource store must not find an older twin.
  std::error_code ignored;
  fs::remove(options.out / (name + (score.wav ? ".ogg" : ".wav")), ignored);
  std::printf("%s: %.2f s, %ju bytes\n", target.string().c_str(), static_cast<double>(clip.Length()),
              static_cast<std::uintmax_t>(fs::file_size(target, ignored)));
  return true;
}

} // namespace

int main(int argc, char** argv) {
  auto options = ParseOptions(argc, argv);
  if (!options) {
    std::fprintf(stderr, "usage: %s [--scores DIR] [--out DIR] [--soundfont FILE] [NAME...]\n", argv[0]);
    return 2;
  }
  std::error_code error;
  fs::create_directories(options->out, error);
  // The process id keeps runs at the same time from sharing working files.
  fs::path work = fs::temp_directory_path() / ("render-music-" + std::to_string(getpid()));
  fs::create_directories(work, error);
  int failures = 0;
  std::vector<fs::path> files;
  // With the error code, a folder that cannot be opened gives an empty list, which is reported
  // after the loop.
  for (const auto& entry : fs::directory_iterator(options->scores, error))
    if (entry.path().extension() == ".score") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    std::string name = file.stem().string();
    if (!options->only.empty() && std::find(options->only.begin(), options->only.end(), name) == options->only.end())
      continue;
    // Failures are counted rather than ending the run, so the work folder is still removed below.
    if (!Render(*options, file, work)) ++failures;
  }
  fs::remove_all(work, error);
  if (files.empty()) std::fprintf(stderr, "%s: no .score files\n", options->scores.string().c_str());
  // Finding no score file at all counts as failure; bad arguments return 2 earlier.
  return failures == 0 && !files.empty() ? 0 : 1;
}
