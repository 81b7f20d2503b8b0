// Writes the game's placeholder sounds into the resource store's "07. Sound"
// folder (or the folder given as the only argument): one short clip per
// sound name of the game settings. Clicks are tiny WAV files; jingles and
// music are Ogg Vorbis, the music tunes sized to loop without a seam.
//
//   make-test-clips                 rewrite assets/Resources/07. Sound
//   make-test-clips out/sounds      write somewhere else
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioClipWriter.h"
#include "engine/audio/ToneGenerator.h"

using namespace Corvel;

namespace {

struct ClipRecipe {
  std::string name;
  AudioFileFormat format;
  std::vector<ToneNote> notes;
};

// Note frequencies in Hz.
constexpr float kA3 = 220.0f, kC4 = 261.63f, kD4 = 293.66f, kE4 = 329.63f, kG4 = 392.0f, kA4 = 440.0f;
constexpr float kC5 = 523.25f, kE5 = 659.26f, kG5 = 783.99f, kC6 = 1046.5f;
constexpr float kBeat = 0.2f;

std::vector<ClipRecipe> Recipes() {
  return {
      {"Click_4", AudioFileFormat::Wav16, {{1320.0f, 0.08f}}},
      {"Click_Back", AudioFileFormat::Wav16, {{660.0f, 0.1f}}},
      {"CodingBlockDown", AudioFileFormat::Wav16, {{440.0f, 0.05f}, {330.0f, 0.07f}}},
      {"Game_Clear", AudioFileFormat::OggVorbis, {{kC5, 0.1f}, {kE5, 0.1f}, {kG5, 0.1f}, {kC6, 0.3f}}},
      {"Game_Fail", AudioFileFormat::OggVorbis, {{kG4, 0.15f}, {kE4, 0.15f}, {kC4, 0.4f}}},
      {"TestBGM", AudioFileFormat::OggVorbis,
       {{kC4, kBeat}, {kE4, kBeat}, {kG4, kBeat}, {kE4, kBeat},
        {kC4, kBeat}, {kE4, kBeat}, {kG4, kBeat}, {kC5, kBeat}}},
      {"Stage_Desert_BGM", AudioFileFormat::OggVorbis,
       {{kA3, kBeat}, {kC4, kBeat}, {kE4, kBeat}, {kA4, kBeat}, {kE4, kBeat}, {kC4, kBeat}}},
      {"Stage_Snow_BGM", AudioFileFormat::OggVorbis,
       {{kE5, kBeat}, {kG4, kBeat}, {kC5, kBeat}, {kG4, kBeat}, {kD4, kBeat}, {kG4, kBeat}}},
      {"Stage_Forest_BGM", AudioFileFormat::OggVorbis,
       {{kD4, kBeat}, {kA4, kBeat}, {kG4, kBeat}, {kA4, kBeat},
        {kD4, kBeat}, {kE4, kBeat}, {kG4, kBeat}, {kA4, kBeat}}},
      {"Game_Playing", AudioFileFormat::OggVorbis,
       {{kC4, kBeat / 2}, {kG4, kBeat / 2}, {kC4, kBeat / 2}, {kA4, kBeat / 2}, {kC4, kBeat / 2}, {kG4, kBeat / 2},
        {kE4, kBeat / 2}, {kD4, kBeat / 2}, {kC4, kBeat / 2}, {kG4, kBeat / 2}, {kC4, kBeat / 2}, {kA4, kBeat / 2}}},
  };
}

const char* Extension(AudioFileFormat format) { return format == AudioFileFormat::Wav16 ? ".wav" : ".ogg"; }

} // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: %s [output folder]\n", argv[0]);
    return 2;
  }
  std::filesystem::path folder = argc == 2 ? std::filesystem::path(argv[1])
                                           : std::filesystem::path(ZARVO_SOURCE_ASSETS) / "07. Sound";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::fprintf(stderr, "%s: %s\n", folder.string().c_str(), error.message().c_str());
    return 1;
  }
  int failures = 0;
  for (const ClipRecipe& recipe : Recipes()) {
    auto clip = ToneGenerator::Tune(recipe.name, recipe.notes);
    std::filesystem::path file = folder / (recipe.name + Extension(recipe.format));
    if (auto problem = AudioClipWriter::Write(*clip, file, recipe.format)) {
      std::fprintf(stderr, "%s\n", problem->c_str());
      ++failures;
      continue;
    }
    std::printf("%s: %.2f s\n", file.string().c_str(), static_cast<double>(clip->Length()));
  }
  return failures == 0 ? 0 : 1;
}
