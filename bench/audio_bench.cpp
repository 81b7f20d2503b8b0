// What the lobby music costs to load and to play, on the shipped clip:
//   music_whole_decode_ms     decoding the whole clip into float samples,
//                             what loading it cost before music streamed
//   music_whole_samples_mb    the memory those samples take
//   music_stream_open_ms      loading it from the store as a streamed clip
//                             (the file's header only)
//   music_stream_piece_us     decoding one piece of the mixer's ring, the
//                             most a frame decodes while music plays
#include <cstddef>
#include <string>
#include <vector>

#include "bench/BenchClock.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipImporter.h"
#include "engine/audio/AudioStream.h"
#include "engine/resources/Resources.h"

using namespace Corvel;
using namespace ZarvoBench;

namespace {

// The mixer's piece (OpenAlStream::kPieceFrames); the engine layer cannot
// see the desktop's constant.
constexpr std::size_t kPieceFrames = 8192;
constexpr int kPieces = 200;

} // namespace

int main() {
  Resources::SetRoot(ZARVO_SOURCE_ASSETS);
  const std::string path = "07. Sound/TestBGM";
  std::shared_ptr<AudioClip> clip;
  double open = BestOf(5, [&] {
    Resources::ClearCache();
    clip = Resources::Load<AudioClip>(path);
  });
  if (!clip || !clip->IsStreamed()) return 1;

  std::size_t samples = 0;
  double whole = BestOf(3, [&] {
    auto fresh = AudioClipImporter::OpenStreamed(clip->File(), path);
    samples = fresh->Samples().size();
  });

  AudioStream stream(*clip);
  std::vector<float> piece(kPieceFrames * static_cast<std::size_t>(clip->Channels()));
  double pieces = BestOf(3, [&] {
    for (int i = 0; i < kPieces; ++i) stream.Read(piece, StreamLoop::Yes);
  });

  Print("music_whole_decode_ms", whole * 1e3, "ms");
  Print("music_whole_samples_mb", static_cast<double>(samples * sizeof(float)) / (1024.0 * 1024.0), "MB");
  Print("music_stream_open_ms", open * 1e3, "ms");
  Print("music_stream_piece_us", pieces / kPieces * 1e6, "us");
  return 0;
}
