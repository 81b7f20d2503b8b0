/*
 * Opens a sound file, checks its header, then either decodes the samples into a clip or makes one
 * that only remembers the path. Import passes on to ReadFile, which chooses by length;
 * OpenStreamed skips that choice. A local SoundFile owns the handle, so it is closed on return
 * either way and a streamed clip keeps no file open.
 */
#include "engine/audio/AudioClipImporter.h"

#include <sndfile.h>

#include <vector>

#include "engine/log/Log.h"

namespace Corvel {

namespace {

// Closes the file however the read ends.
struct SoundFile {
  SNDFILE* handle = nullptr;
  ~SoundFile() {
    if (handle) sf_close(handle);
  }
};

} // namespace

std::shared_ptr<Resource> AudioClipImporter::Import(const ImportSource& source) {
  return ReadFile(source.file, source.sourceName);
}

namespace {

// The header of `file`, checked; nothing (and one error) when unusable.
bool ReadHeader(SoundFile& sound, SF_INFO& info, const std::filesystem::path& file, const std::string& sourceName) {
  sound.handle = sf_open(file.c_str(), SFM_READ, &info);
  if (!sound.handle) {
    // Without a handle libsndfile keeps the reason in its global error.
    Log::Error("{0}: cannot be read as a sound: {1}", sourceName, sf_strerror(nullptr));
    return false;
  }
  // A negative frame count must stop here, because both callers cast it to size_t, where -1 would
  // become a huge number. Zero frames pass and give an empty clip.
  if (info.channels <= 0 || info.samplerate <= 0 || info.frames < 0) {
    Log::Error("{0}: cannot be read as a sound: {1} channels at {2} Hz", sourceName, info.channels,
               info.samplerate);
    return false;
  }
  return true;
}

std::shared_ptr<AudioClip> StreamedClip(const std::filesystem::path& file, const SF_INFO& info) {
  return std::make_shared<AudioClip>(file.stem().string(), file, info.samplerate, info.channels,
                                     static_cast<std::size_t>(info.frames));
}

} // namespace

std::shared_ptr<AudioClip> AudioClipImporter::ReadFile(const std::filesystem::path& file,
                                                       const std::string& sourceName) {
  SF_INFO info{};
  SoundFile sound;
  if (!ReadHeader(sound, info, file, sourceName)) return nullptr;
  // At 44100 Hz the limit is 441000 frames: exactly that many are still decoded, one more makes a
  // streamed clip.
  if (static_cast<double>(info.frames) > kStreamFromSeconds * info.samplerate) return StreamedClip(file, info);
  // sf_readf_float counts frames, not values, so the buffer needs frames × channels floats.
  std::vector<float> samples(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
  sf_count_t read = sf_readf_float(sound.handle, samples.data(), info.frames);
  if (read != info.frames) {
    Log::Error("{0}: the sound data ends after {1} of {2} frames", sourceName, static_cast<std::int64_t>(read),
               static_cast<std::int64_t>(info.frames));
    return nullptr;
  }
  return std::make_shared<AudioClip>(file.stem().string(), info.samplerate, info.channels, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClipImporter::OpenStreamed(const std::filesystem::path& file,
                                                           const std::string& sourceName) {
  SF_INFO info{};
  SoundFile sound;
  if (!ReadHeader(sound, info, file, sourceName)) return nullptr;
  return StreamedClip(file, info);
}

} // namespace Corvel
