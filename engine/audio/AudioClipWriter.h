#pragma once
// Writes an AudioClip to a sound file with libsndfile: 16-bit WAV for short
// effects, Ogg Vorbis where size matters (music loops). Tools use it to make
// the shipped clips; tests use it to make real files in a temporary folder.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"

namespace Corvel {

enum class AudioFileFormat : std::int32_t { Wav16 = 0, OggVorbis = 1 };

class AudioClipWriter {
public:
  // Nothing when the file was written; otherwise what went wrong.
  static std::optional<std::string> Write(const AudioClip& clip, const std::filesystem::path& file,
                                          AudioFileFormat format);
};

} // namespace Corvel
