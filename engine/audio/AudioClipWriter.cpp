/*
 * Writes a clip's frames to a sound file in one call, with rate and channels taken from the clip,
 * and returns the first problem met as text.
 */
#include "engine/audio/AudioClipWriter.h"

#include <sndfile.h>

namespace Corvel {

namespace {

int SoundFileFormat(AudioFileFormat format) {
  switch (format) {
  case AudioFileFormat::Wav16: return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  case AudioFileFormat::OggVorbis: return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  }
  // libsndfile refuses a format of 0, so a value outside the enum ends as a failed open.
  return 0;
}

} // namespace

std::optional<std::string> AudioClipWriter::Write(const AudioClip& clip, const std::filesystem::path& file,
                                                  AudioFileFormat format) {
  SF_INFO info{};
  info.samplerate = clip.Frequency();
  info.channels = clip.Channels();
  info.format = SoundFileFormat(format);
  SNDFILE* handle = sf_open(file.c_str(), SFM_WRITE, &info);
  if (!handle) return file.string() + ": cannot be written: " + sf_strerror(nullptr);
  // Floats beyond ±1 would wrap around in 16-bit files instead of clipping.
  sf_command(handle, SFC_SET_CLIPPING, nullptr, SF_TRUE);
  auto frames = static_cast<sf_count_t>(clip.Frames());
  // For a streamed clip, Samples() decodes the whole file here.
  sf_count_t written = sf_writef_float(handle, clip.Samples().data(), frames);
  std::optional<std::string> problem;
  if (written != frames) problem = file.string() + ": cannot be written: " + sf_strerror(handle);
  // Runs after a short write too, so the handle is freed; the earlier message is kept.
  if (sf_close(handle) != 0 && !problem) problem = file.string() + ": cannot be closed";
  return problem;
}

} // namespace Corvel
