/*
 * Moves a fixed set of OpenAL buffers between two lists: `_free` waits for audio, `_queued` is on
 * the source. Seek resets both and queues a first piece. Refill then takes back what has played
 * and queues at most one piece, decoded through `_piece` and converted to 16 bits. `_queued` keeps
 * the order of the source's own queue, which lets Position turn an OpenAL offset into a place in
 * the clip.
 */
#include "engine/platform/desktop/OpenAlStream.h"

#include <span>
#include <vector>

#include "engine/platform/desktop/Pcm16.h"

namespace Corvel::Desktop {

OpenAlStream::OpenAlStream(const AudioClip& clip, ALuint source)
    : _stream(clip), _source(source),
      _piece(kPieceFrames * static_cast<std::size_t>(clip.Channels())) {
  alGenBuffers(static_cast<ALsizei>(kPieces), _buffers.data());
  _free.assign(_buffers.begin(), _buffers.end());
}

// A buffer still queued on a source cannot be deleted.
OpenAlStream::~OpenAlStream() {
  alSourceStop(_source);
  alSourcei(_source, AL_BUFFER, 0);
  alDeleteBuffers(static_cast<ALsizei>(kPieces), _buffers.data());
}

void OpenAlStream::Seek(float seconds, StreamLoop loop) {
  alSourceStop(_source);
  // Setting buffer 0 empties the whole queue at once, but OpenAL refuses it on a playing source,
  // hence the stop first.
  alSourcei(_source, AL_BUFFER, 0);
  _queued.clear();
  _free.assign(_buffers.begin(), _buffers.end());
  double frame = static_cast<double>(seconds) * _stream.Clip().Frequency();
  // A negative time starts at frame 0, since casting a negative double to an unsigned type is
  // undefined.
  _stream.Seek(frame > 0 ? static_cast<std::size_t>(frame) : 0);
  FillOne(loop);
}

bool OpenAlStream::Refill(StreamLoop loop) {
  ALint processed = 0;
  alGetSourcei(_source, AL_BUFFERS_PROCESSED, &processed);
  Unqueue(processed);
  FillOne(loop);
  ALint state = AL_STOPPED;
  alGetSourcei(_source, AL_SOURCE_STATE, &state);
  // Read after FillOne, so a piece queued just now counts as music left to play.
  return state == AL_STOPPED && !_queued.empty();
}

void OpenAlStream::Unqueue(ALint count) {
  for (ALint i = 0; i < count && !_queued.empty(); ++i) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(_source, 1, &buffer);
    _queued.pop_front();
    _free.push_back(buffer);
  }
}

void OpenAlStream::FillOne(StreamLoop loop) {
  // The buffer leaves `_free` only once it is queued, so it is not lost when the stream has ended.
  if (!_free.empty() && Fill(_free.front(), loop)) _free.pop_front();
}

// False when the stream had nothing more to give.
bool OpenAlStream::Fill(ALuint buffer, StreamLoop loop) {
  const AudioClip& clip = _stream.Clip();
  auto channels = static_cast<std::size_t>(clip.Channels());
  // Taken before Read, so it names the piece's first frame.
  std::size_t start = _stream.Position();
  std::size_t frames = _stream.Read(std::span<float>(_piece), loop);
  if (frames == 0) return false;
  ALenum format = AL_FORMAT_MONO16;
  std::vector<ALshort> pcm = ToPcm16(std::span<const float>(_piece.data(), frames * channels), clip.Channels(), format);
  alBufferData(buffer, format, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(ALshort)), clip.Frequency());
  alSourceQueueBuffers(_source, 1, &buffer);
  _queued.push_back({buffer, start, frames});
  return true;
}

// OpenAL counts the sample offset from the first buffer still queued, which
// may include pieces already played but not yet taken back.
float OpenAlStream::Position() const {
  if (_queued.empty()) return 0.0f;
  ALint offset = 0;
  alGetSourcei(_source, AL_SAMPLE_OFFSET, &offset);
  auto remaining = static_cast<std::size_t>(offset > 0 ? offset : 0);
  for (const Queued& piece : _queued) {
    if (remaining < piece.frames) {
      // With full pieces of 8192, offset 10000 falls 1808 frames into the second. The modulo
      // handles a piece that crosses the loop: in a 100000-frame clip, start 98304 plus 3000 gives
      // frame 1304.
      std::size_t frame = (piece.startFrame + remaining) % _stream.Clip().Frames();
      return static_cast<float>(static_cast<double>(frame) / _stream.Clip().Frequency());
    }
    remaining -= piece.frames;
  }
  const Queued& last = _queued.back();
  std::size_t end = (last.startFrame + last.frames) % _stream.Clip().Frames();
  return static_cast<float>(static_cast<double>(end) / _stream.Clip().Frequency());
}

} // namespace Corvel::Desktop
