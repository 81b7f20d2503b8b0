#pragma once
// Makes the engine's audio sources heard through OpenAL (see AudioBackend.h
// for how it follows the models). Each source gets a voice for its clip and
// one per one-shot; clips held in memory become OpenAL buffers once and are
// shared, and a streamed clip (long music) plays through a ring of buffers
// of its voice's own (OpenAlStream), so it is never decoded whole.
// Sources with a spatial blend of one half or more are placed at their
// object and fade linearly from the minimum to the maximum distance from the
// main camera; the others are heard the same everywhere.
//
// OpenAL Soft picks its back end at the first call and never again, so the
// choice is made before it: ALSOFT_DRIVERS when set, otherwise the system's
// output when the machine has one, and the silent "null" back end when it
// has none (sources still play there and their positions advance). When no
// device opens at all, one line is logged and nothing is played.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/platform/desktop/OpenAlStream.h"

namespace Corvel::Desktop {

class OpenAlAudio final : public AudioBackend {
public:
  OpenAlAudio();
  ~OpenAlAudio() override;
  OpenAlAudio(const OpenAlAudio&) = delete;
  OpenAlAudio& operator=(const OpenAlAudio&) = delete;

  // A device and context are open.
  bool IsOpen() const { return _context != nullptr; }
  const std::string& DeviceName() const { return _deviceName; }

  void Sync(const std::vector<AudioSource*>& sources) override;

  // What OpenAL reports for a source's own clip: its play position in
  // seconds (-1 without a voice) and whether it is playing.
  float VoicePosition(const AudioSource& source) const;
  bool IsVoicePlaying(const AudioSource& source) const;
  // Voices for one-shots now sounding.
  std::size_t OneShotVoiceCount() const;
  // The source's own clip plays through a stream.
  bool IsVoiceStreamed(const AudioSource& source) const;
  // Whole clips now held as OpenAL buffers.
  std::size_t ClipBufferCount() const { return _buffers.size(); }

private:
  enum class Command : std::uint8_t { Stopped, Playing, Paused };
  struct Voice {
    ALuint source = 0;
    std::shared_ptr<AudioClip> clip;
    std::uint64_t serial = ~std::uint64_t{0};
    Command command = Command::Stopped;
    std::unordered_map<std::uint64_t, ALuint> oneShots;
    std::unique_ptr<OpenAlStream> stream;
    bool seen = false;
  };

  static void ChooseDriver();
  ALuint BufferFor(const std::shared_ptr<AudioClip>& clip);
  void SyncListener();
  void SyncVoice(Voice& voice, const AudioSource& source);
  void SyncPlayState(Voice& voice, const AudioSource& source);
  void AttachClip(Voice& voice, const AudioSource& source);
  void Seek(Voice& voice, const AudioSource& source);
  void Resume(Voice& voice, const AudioSource& source);
  void SyncOneShots(Voice& voice, const AudioSource& source);
  void Place(ALuint alSource, const AudioSource& source, float gain) const;
  void FreeVoice(Voice& voice);
  void FreeUnusedBuffers();

  ALCdevice* _device = nullptr;
  ALCcontext* _context = nullptr;
  std::string _deviceName;
  std::unordered_map<std::uint64_t, Voice> _voices;
  struct Buffer {
    ALuint id = 0;
    std::weak_ptr<AudioClip> clip;
  };
  std::unordered_map<const AudioClip*, Buffer> _buffers;
};

} // namespace Corvel::Desktop
